package java.lang.reflect;

/** One component of a record class: its name, its type and the accessor method of the same name. */
public final class RecordComponent {
    private final Class<?> declaringRecord;
    private final String name;
    private final Class<?> type;

    public RecordComponent(Class<?> declaringRecord, String name, Class<?> type) {
        this.declaringRecord = declaringRecord;
        this.name = name;
        this.type = type;
    }

    public String getName() {
        return name;
    }

    public Class<?> getType() {
        return type;
    }

    public Class<?> getDeclaringRecord() {
        return declaringRecord;
    }

    public Method getAccessor() {
        try {
            return declaringRecord.getDeclaredMethod(name);
        } catch (NoSuchMethodException e) {
            return null;
        }
    }

    public String toString() {
        return type.getTypeName() + " " + name;
    }
}
