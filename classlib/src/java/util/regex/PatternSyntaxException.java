package java.util.regex;

/** A regular expression could not be parsed. */
public class PatternSyntaxException extends IllegalArgumentException {

    private final String description;
    private final String pattern;
    private final int index;

    public PatternSyntaxException(String description, String pattern, int index) {
        super(description);
        this.description = description;
        this.pattern = pattern;
        this.index = index;
    }

    public String getDescription() {
        return description;
    }

    public String getPattern() {
        return pattern;
    }

    public int getIndex() {
        return index;
    }

    public String getMessage() {
        StringBuilder sb = new StringBuilder(description);
        if (index >= 0) {
            sb.append(" near index ").append(index);
        }
        sb.append("\n").append(pattern);
        if (index >= 0) {
            sb.append("\n");
            for (int i = 0; i < index; i++) {
                sb.append(' ');
            }
            sb.append('^');
        }
        return sb.toString();
    }
}
