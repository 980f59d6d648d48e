// The java.lang.invoke types a program can name: method types built, compared
// and printed as Java prints them.
import java.lang.invoke.MethodType;

public class InvokeTypes {
    public static void main(String[] args) {
        MethodType t = MethodType.methodType(void.class, int.class, String.class);
        MethodType same = MethodType.methodType(void.class, new Class<?>[] {int.class, String.class});
        MethodType other = MethodType.methodType(String.class);
        System.out.println(t + " " + other + " " + MethodType.methodType(long[].class, Object.class));
        System.out.println(t.equals(same) + " " + t.equals(other) + " " + (t.hashCode() == same.hashCode()));
        System.out.println(t.parameterCount() + " " + t.parameterType(1).getName() + " " + t.returnType());
        try {
            MethodType.methodType(int.class, (Class<?>) null);
        } catch (NullPointerException e) {
            System.out.println("null parameter type refused");
        }
    }
}
