package java.lang.invoke;

/**
 * The bootstrap that lambda expressions and method references name in class
 * files. The VM links these call sites itself (it writes a small class per
 * site that implements the functional interface), so this class is here for
 * compilers that check the bootstrap against the library; calling its
 * methods directly is not supported.
 */
public final class LambdaMetafactory {
    public static final int FLAG_SERIALIZABLE = 1;
    public static final int FLAG_MARKERS = 2;
    public static final int FLAG_BRIDGES = 4;

    private LambdaMetafactory() {
    }

    public static CallSite metafactory(MethodHandles.Lookup caller, String interfaceMethodName,
            MethodType factoryType, MethodType interfaceMethodType, MethodHandle implementation,
            MethodType dynamicMethodType) throws LambdaConversionException {
        throw linkedByTheVm();
    }

    public static CallSite altMetafactory(MethodHandles.Lookup caller, String interfaceMethodName,
            MethodType factoryType, Object... args) throws LambdaConversionException {
        throw linkedByTheVm();
    }

    private static UnsupportedOperationException linkedByTheVm() {
        return new UnsupportedOperationException(
                "lambda call sites are linked by the VM; LambdaMetafactory cannot be called directly");
    }
}
