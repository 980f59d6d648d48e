package java.text;

/** Chooses a text by the range a number falls in: "0#none|1#one|1<many". */
public class ChoiceFormat extends NumberFormat {
    private double[] choiceLimits;
    private String[] choiceFormats;

    public ChoiceFormat(String newPattern) {
        applyPattern(newPattern);
    }

    public ChoiceFormat(double[] limits, String[] formats) {
        setChoices(limits, formats);
    }

    public void applyPattern(String newPattern) {
        java.util.ArrayList<Double> limits = new java.util.ArrayList<Double>();
        java.util.ArrayList<String> formats = new java.util.ArrayList<String>();
        StringBuilder limitText = new StringBuilder();
        StringBuilder formatText = new StringBuilder();
        StringBuilder current = limitText;
        boolean inQuote = false;
        double limit = 0;
        int i = 0;
        for (; i < newPattern.length(); i++) {
            char ch = newPattern.charAt(i);
            if (ch == '\'') {
                if (i + 1 < newPattern.length() && newPattern.charAt(i + 1) == '\'') {
                    current.append(ch);
                    i++;
                } else {
                    inQuote = !inQuote;
                }
            } else if (inQuote) {
                current.append(ch);
            } else if (current == limitText && (ch == '#' || ch == '<' || ch == '\u2264')) {
                String t = limitText.toString().trim();
                if (t.length() == 0) {
                    throw new IllegalArgumentException("Each interval must contain a number before a format");
                }
                if (t.equals("\u221e")) {
                    limit = Double.POSITIVE_INFINITY;
                } else if (t.equals("-\u221e")) {
                    limit = Double.NEGATIVE_INFINITY;
                } else {
                    try {
                        limit = Double.parseDouble(t);
                    } catch (NumberFormatException e) {
                        throw new IllegalArgumentException("Each interval must contain a number before a format");
                    }
                }
                if (ch == '<' && !Double.isInfinite(limit)) {
                    limit = nextDouble(limit);
                }
                if (!limits.isEmpty() && limit <= limits.get(limits.size() - 1)) {
                    throw new IllegalArgumentException("Incorrect order of intervals, must be in ascending order");
                }
                limitText.setLength(0);
                current = formatText;
            } else if (current == formatText && ch == '|') {
                limits.add(limit);
                formats.add(formatText.toString());
                formatText.setLength(0);
                current = limitText;
            } else {
                current.append(ch);
            }
        }
        if (current == formatText) {
            limits.add(limit);
            formats.add(formatText.toString());
        }
        choiceLimits = new double[limits.size()];
        choiceFormats = new String[formats.size()];
        for (int k = 0; k < choiceLimits.length; k++) {
            choiceLimits[k] = limits.get(k);
            choiceFormats[k] = formats.get(k);
        }
    }

    public String toPattern() {
        StringBuilder result = new StringBuilder();
        for (int i = 0; i < choiceLimits.length; ++i) {
            if (i != 0) {
                result.append('|');
            }
            double less = previousDouble(choiceLimits[i]);
            double tryLessOrEqual = Math.abs(Math.IEEEremainder(choiceLimits[i], 1.0d));
            double tryLess = Math.abs(Math.IEEEremainder(less, 1.0d));
            if (tryLessOrEqual < tryLess) {
                result.append(limitText(choiceLimits[i]));
                result.append('#');
            } else {
                result.append(limitText(less));
                result.append('<');
            }
            String text = choiceFormats[i];
            boolean needQuote = text.indexOf('<') >= 0 || text.indexOf('#') >= 0 || text.indexOf('\u2264') >= 0
                || text.indexOf('|') >= 0;
            if (needQuote) {
                result.append('\'');
            }
            if (text.indexOf('\'') < 0) {
                result.append(text);
            } else {
                for (int j = 0; j < text.length(); ++j) {
                    char c = text.charAt(j);
                    result.append(c);
                    if (c == '\'') {
                        result.append(c);
                    }
                }
            }
            if (needQuote) {
                result.append('\'');
            }
        }
        return result.toString();
    }

    private static String limitText(double d) {
        if (d == Double.POSITIVE_INFINITY) {
            return "\u221e";
        }
        if (d == Double.NEGATIVE_INFINITY) {
            return "-\u221e";
        }
        return String.valueOf(d);
    }

    public void setChoices(double[] limits, String[] formats) {
        if (limits.length != formats.length) {
            throw new IllegalArgumentException("Array and limit arrays must be of the same length.");
        }
        choiceLimits = limits.clone();
        choiceFormats = formats.clone();
    }

    public double[] getLimits() {
        return choiceLimits.clone();
    }

    public Object[] getFormats() {
        return choiceFormats.clone();
    }

    public StringBuffer format(long number, StringBuffer toAppendTo, FieldPosition status) {
        return format((double) number, toAppendTo, status);
    }

    public StringBuffer format(double number, StringBuffer toAppendTo, FieldPosition status) {
        int i;
        for (i = 0; i < choiceLimits.length; ++i) {
            if (!(number >= choiceLimits[i])) {
                break;
            }
        }
        --i;
        if (i < 0) {
            i = 0;
        }
        return choiceFormats.length == 0 ? toAppendTo : toAppendTo.append(choiceFormats[i]);
    }

    public Number parse(String text, ParsePosition status) {
        int start = status.getIndex();
        int furthest = start;
        double bestNumber = Double.NaN;
        for (int i = 0; i < choiceFormats.length; ++i) {
            String tempString = choiceFormats[i];
            if (text.regionMatches(start, tempString, 0, tempString.length())) {
                int end = start + tempString.length();
                if (end > furthest) {
                    furthest = end;
                    bestNumber = choiceLimits[i];
                }
            }
        }
        status.setIndex(furthest);
        if (furthest == start) {
            status.setErrorIndex(furthest);
        }
        return new Double(bestNumber);
    }

    public static final double nextDouble(double d) {
        return nextDouble(d, true);
    }

    public static final double previousDouble(double d) {
        return nextDouble(d, false);
    }

    public static double nextDouble(double d, boolean positive) {
        if (Double.isNaN(d)) {
            return d;
        }
        if (d == 0.0) {
            double smallest = Double.longBitsToDouble(1L);
            return positive ? smallest : -smallest;
        }
        if ((positive && d == Double.POSITIVE_INFINITY) || (!positive && d == Double.NEGATIVE_INFINITY)) {
            return d;
        }
        long bits = Double.doubleToLongBits(d);
        // Away from zero the bit pattern grows; toward zero it shrinks.
        bits += ((d > 0) == positive) ? 1 : -1;
        return Double.longBitsToDouble(bits);
    }

    public Object clone() {
        ChoiceFormat other = (ChoiceFormat) super.clone();
        other.choiceLimits = choiceLimits.clone();
        other.choiceFormats = choiceFormats.clone();
        return other;
    }

    public int hashCode() {
        int result = choiceLimits.length;
        if (choiceFormats.length > 0) {
            result ^= choiceFormats[choiceFormats.length - 1].hashCode();
        }
        return result;
    }

    public boolean equals(Object obj) {
        if (this == obj) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        ChoiceFormat other = (ChoiceFormat) obj;
        return java.util.Arrays.equals(choiceLimits, other.choiceLimits)
            && java.util.Arrays.equals(choiceFormats, other.choiceFormats);
    }
}
