package java.text;

/** Which field of formatted output to locate, and where it ended up. */
public class FieldPosition {
    private final int field;
    private final Format.Field attribute;
    private int beginIndex;
    private int endIndex;

    public FieldPosition(int field) {
        this(null, field);
    }

    public FieldPosition(Format.Field attribute) {
        this(attribute, -1);
    }

    public FieldPosition(Format.Field attribute, int field) {
        this.attribute = attribute;
        this.field = field;
    }

    public Format.Field getFieldAttribute() {
        return attribute;
    }

    public int getField() {
        return field;
    }

    public int getBeginIndex() {
        return beginIndex;
    }

    public int getEndIndex() {
        return endIndex;
    }

    public void setBeginIndex(int bi) {
        beginIndex = bi;
    }

    public void setEndIndex(int ei) {
        endIndex = ei;
    }

    boolean matches(int fieldId, Format.Field fieldAttribute) {
        return attribute != null ? attribute == fieldAttribute : field == fieldId;
    }

    public boolean equals(Object o) {
        if (!(o instanceof FieldPosition)) {
            return false;
        }
        FieldPosition p = (FieldPosition) o;
        return p.field == field && p.beginIndex == beginIndex && p.endIndex == endIndex
            && (attribute == null ? p.attribute == null : attribute.equals(p.attribute));
    }

    public int hashCode() {
        return (field << 24) | (beginIndex << 16) | endIndex;
    }

    public String toString() {
        return getClass().getName() + "[field=" + field + ",attribute=" + attribute + ",beginIndex=" + beginIndex
            + ",endIndex=" + endIndex + ']';
    }
}
