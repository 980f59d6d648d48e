package java.util.logging;

/** Turns LogRecords into text. */
public abstract class Formatter {

    protected Formatter() {
    }

    public abstract String format(LogRecord record);

    public String getHead(Handler h) {
        return "";
    }

    public String getTail(Handler h) {
        return "";
    }

    /** The message with its {0}, {1}... parameters filled in. */
    public String formatMessage(LogRecord record) {
        String message = record.getMessage();
        Object[] parameters = record.getParameters();
        if (message == null || parameters == null || parameters.length == 0 || message.indexOf('{') < 0) {
            return message;
        }
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < message.length(); i++) {
            char c = message.charAt(i);
            int close = c == '{' ? message.indexOf('}', i) : -1;
            if (close > i + 1) {
                try {
                    int index = Integer.parseInt(message.substring(i + 1, close).trim());
                    if (index >= 0 && index < parameters.length) {
                        sb.append(parameters[index]);
                        i = close;
                        continue;
                    }
                } catch (NumberFormatException e) {
                    // Not a parameter: copied as it stands.
                }
            }
            sb.append(c);
        }
        return sb.toString();
    }
}
