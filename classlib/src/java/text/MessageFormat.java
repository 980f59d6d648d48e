package java.text;

import java.util.ArrayList;
import java.util.Date;
import java.util.Locale;

/** Formats a pattern with numbered arguments: "At {1,time} on {1,date}, {0} said {2,number,integer}". */
public class MessageFormat extends Format {
    private Locale locale;
    private String pattern;
    // The pattern compiled: literal texts between the arguments, and for each argument its index and format.
    private String[] texts;
    private int[] argumentNumbers;
    private Format[] formats;
    private String[] formatTypes;
    private String[] formatStyles;

    public MessageFormat(String pattern) {
        this(pattern, Locale.getDefault());
    }

    public MessageFormat(String pattern, Locale locale) {
        this.locale = locale;
        applyPattern(pattern);
    }

    public void setLocale(Locale locale) {
        this.locale = locale;
    }

    public Locale getLocale() {
        return locale;
    }

    public void applyPattern(String pattern) {
        ArrayList<String> textList = new ArrayList<String>();
        ArrayList<Object[]> args = new ArrayList<Object[]>();
        StringBuilder text = new StringBuilder();
        boolean inQuote = false;
        int i = 0;
        int n = pattern.length();
        while (i < n) {
            char ch = pattern.charAt(i);
            if (ch == '\'') {
                if (i + 1 < n && pattern.charAt(i + 1) == '\'') {
                    text.append('\'');
                    i += 2;
                } else {
                    inQuote = !inQuote;
                    i++;
                }
                continue;
            }
            if (inQuote || ch != '{') {
                if (!inQuote && ch == '}') {
                    // A stray closing brace is kept as text, as Java does.
                }
                text.append(ch);
                i++;
                continue;
            }
            // An argument: collect up to the matching brace, respecting nested braces and quotes.
            int depth = 1;
            int j = i + 1;
            boolean q = false;
            StringBuilder body = new StringBuilder();
            while (j < n) {
                char c = pattern.charAt(j);
                if (c == '\'') {
                    q = !q;
                } else if (!q && c == '{') {
                    depth++;
                } else if (!q && c == '}') {
                    depth--;
                    if (depth == 0) {
                        break;
                    }
                }
                body.append(c);
                j++;
            }
            if (depth != 0) {
                throw new IllegalArgumentException("Unmatched braces in the pattern.");
            }
            textList.add(text.toString());
            text.setLength(0);
            args.add(parseArgument(body.toString()));
            i = j + 1;
        }
        if (inQuote) {
            // An unterminated quote runs to the end of the pattern.
            inQuote = false;
        }
        textList.add(text.toString());
        this.pattern = pattern;
        texts = textList.toArray(new String[textList.size()]);
        argumentNumbers = new int[args.size()];
        formats = new Format[args.size()];
        formatTypes = new String[args.size()];
        formatStyles = new String[args.size()];
        for (int k = 0; k < args.size(); k++) {
            Object[] a = args.get(k);
            argumentNumbers[k] = (Integer) a[0];
            formatTypes[k] = (String) a[1];
            formatStyles[k] = (String) a[2];
            formats[k] = makeFormat(formatTypes[k], formatStyles[k]);
        }
    }

    private static Object[] parseArgument(String body) {
        String index = body;
        String type = null;
        String style = null;
        int comma = body.indexOf(',');
        if (comma >= 0) {
            index = body.substring(0, comma);
            String rest = body.substring(comma + 1);
            int comma2 = rest.indexOf(',');
            if (comma2 >= 0) {
                type = rest.substring(0, comma2).trim();
                style = rest.substring(comma2 + 1);
            } else {
                type = rest.trim();
            }
        }
        index = index.trim();
        int number;
        try {
            number = Integer.parseInt(index);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("can't parse argument number: " + index);
        }
        if (number < 0) {
            throw new IllegalArgumentException("negative argument number: " + number);
        }
        return new Object[] {number, type, style};
    }

    private Format makeFormat(String type, String style) {
        if (type == null || type.length() == 0) {
            return null;
        }
        String s = style == null ? null : style.trim();
        if (type.equals("number")) {
            if (s == null || s.length() == 0) {
                return NumberFormat.getInstance(locale);
            }
            if (s.equals("currency")) {
                return NumberFormat.getCurrencyInstance(locale);
            }
            if (s.equals("percent")) {
                return NumberFormat.getPercentInstance(locale);
            }
            if (s.equals("integer")) {
                return NumberFormat.getIntegerInstance(locale);
            }
            return new DecimalFormat(style, DecimalFormatSymbols.getInstance(locale));
        }
        if (type.equals("date") || type.equals("time")) {
            boolean date = type.equals("date");
            int dfStyle = DateFormat.DEFAULT;
            if (s != null && s.length() > 0) {
                if (s.equals("short")) {
                    dfStyle = DateFormat.SHORT;
                } else if (s.equals("medium")) {
                    dfStyle = DateFormat.MEDIUM;
                } else if (s.equals("long")) {
                    dfStyle = DateFormat.LONG;
                } else if (s.equals("full")) {
                    dfStyle = DateFormat.FULL;
                } else {
                    return new SimpleDateFormat(style, locale);
                }
            }
            return date ? DateFormat.getDateInstance(dfStyle, locale) : DateFormat.getTimeInstance(dfStyle, locale);
        }
        if (type.equals("choice")) {
            if (style == null) {
                throw new IllegalArgumentException("Choice Pattern incorrect: " + style);
            }
            return new ChoiceFormat(style);
        }
        throw new IllegalArgumentException("unknown format type: " + type);
    }

    public String toPattern() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < texts.length; i++) {
            quote(sb, texts[i]);
            if (i < argumentNumbers.length) {
                sb.append('{').append(argumentNumbers[i]);
                if (formatTypes[i] != null) {
                    sb.append(',').append(formatTypes[i]);
                    if (formatStyles[i] != null) {
                        sb.append(',').append(formatStyles[i]);
                    }
                }
                sb.append('}');
            }
        }
        return sb.toString();
    }

    private static void quote(StringBuilder sb, String text) {
        boolean inQuote = false;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '\'') {
                sb.append("''");
            } else if (c == '{' || c == '}') {
                if (!inQuote) {
                    sb.append('\'');
                    inQuote = true;
                }
                sb.append(c);
            } else {
                if (inQuote) {
                    sb.append('\'');
                    inQuote = false;
                }
                sb.append(c);
            }
        }
        if (inQuote) {
            sb.append('\'');
        }
    }

    public void setFormatsByArgumentIndex(Format[] newFormats) {
        for (int i = 0; i < argumentNumbers.length; i++) {
            int j = argumentNumbers[i];
            if (j < newFormats.length) {
                formats[i] = newFormats[j];
            }
        }
    }

    public void setFormats(Format[] newFormats) {
        int count = Math.min(newFormats.length, formats.length);
        for (int i = 0; i < count; i++) {
            formats[i] = newFormats[i];
        }
    }

    public void setFormatByArgumentIndex(int argumentIndex, Format newFormat) {
        for (int j = 0; j < argumentNumbers.length; j++) {
            if (argumentNumbers[j] == argumentIndex) {
                formats[j] = newFormat;
            }
        }
    }

    public void setFormat(int formatElementIndex, Format newFormat) {
        formats[formatElementIndex] = newFormat;
    }

    public Format[] getFormats() {
        return formats.clone();
    }

    public Format[] getFormatsByArgumentIndex() {
        int maximum = -1;
        for (int n : argumentNumbers) {
            maximum = Math.max(maximum, n);
        }
        Format[] out = new Format[maximum + 1];
        for (int i = 0; i < argumentNumbers.length; i++) {
            out[argumentNumbers[i]] = formats[i];
        }
        return out;
    }

    public final StringBuffer format(Object[] arguments, StringBuffer result, FieldPosition pos) {
        for (int i = 0; i < texts.length; i++) {
            result.append(texts[i]);
            if (i >= argumentNumbers.length) {
                break;
            }
            int n = argumentNumbers[i];
            if (arguments == null || n >= arguments.length) {
                result.append('{').append(n).append('}');
                continue;
            }
            Object obj = arguments[n];
            if (obj == null) {
                result.append("null");
                continue;
            }
            Format f = formats[i];
            if (f == null) {
                if (obj instanceof Number) {
                    result.append(NumberFormat.getInstance(locale).format(obj));
                } else if (obj instanceof Date) {
                    result.append(DateFormat.getDateTimeInstance(DateFormat.SHORT, DateFormat.SHORT, locale).format(obj));
                } else if (obj instanceof String) {
                    result.append((String) obj);
                } else {
                    result.append(obj.toString());
                }
            } else if (f instanceof ChoiceFormat) {
                String text = f.format(obj);
                if (text.indexOf('{') >= 0) {
                    text = new MessageFormat(text, locale).format(arguments);
                }
                result.append(text);
            } else {
                result.append(f.format(obj));
            }
        }
        return result;
    }

    public static String format(String pattern, Object... arguments) {
        return new MessageFormat(pattern).format(arguments);
    }

    public final StringBuffer format(Object arguments, StringBuffer result, FieldPosition pos) {
        return format((Object[]) arguments, result, pos);
    }

    /** Parses text made by this pattern; arguments without a format are read as text up to the next literal. */
    public Object[] parse(String source, ParsePosition pos) {
        if (source == null) {
            return new Object[0];
        }
        int maximum = -1;
        for (int n : argumentNumbers) {
            maximum = Math.max(maximum, n);
        }
        Object[] result = new Object[maximum + 1];
        int position = pos.getIndex();
        for (int i = 0; i < texts.length; i++) {
            String t = texts[i];
            if (!source.regionMatches(position, t, 0, t.length())) {
                pos.setErrorIndex(position);
                return null;
            }
            position += t.length();
            if (i >= argumentNumbers.length) {
                break;
            }
            Format f = formats[i];
            if (f == null) {
                String next = texts[i + 1];
                int end = next.length() == 0 ? source.length() : source.indexOf(next, position);
                if (end < 0) {
                    pos.setErrorIndex(position);
                    return null;
                }
                String value = source.substring(position, end);
                if (!value.equals("{" + argumentNumbers[i] + "}")) {
                    result[argumentNumbers[i]] = value;
                }
                position = end;
            } else {
                ParsePosition p = new ParsePosition(position);
                Object value = f.parseObject(source, p);
                if (p.getIndex() == position) {
                    pos.setErrorIndex(position);
                    return null;
                }
                result[argumentNumbers[i]] = value;
                position = p.getIndex();
            }
        }
        pos.setIndex(position);
        return result;
    }

    public Object[] parse(String source) throws ParseException {
        ParsePosition pos = new ParsePosition(0);
        Object[] result = parse(source, pos);
        if (pos.getIndex() == 0) {
            throw new ParseException("MessageFormat parse error!", pos.getErrorIndex());
        }
        return result;
    }

    public Object parseObject(String source, ParsePosition pos) {
        return parse(source, pos);
    }

    public Object clone() {
        MessageFormat other = (MessageFormat) super.clone();
        other.formats = formats.clone();
        for (int i = 0; i < formats.length; i++) {
            if (formats[i] != null) {
                other.formats[i] = (Format) formats[i].clone();
            }
        }
        return other;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        MessageFormat other = (MessageFormat) obj;
        return pattern.equals(other.pattern) && locale.equals(other.locale);
    }

    public int hashCode() {
        return pattern.hashCode();
    }

    /** The fields of formatted messages. */
    public static class Field extends Format.Field {
        public static final Field ARGUMENT = new Field("message argument field");

        protected Field(String name) {
            super(name);
        }
    }
}
