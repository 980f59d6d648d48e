package java.text;

import java.util.Locale;

/**
 * The collator of a locale. Tailoring by rules text is not offered: the
 * rules constructor accepts only rules this collator already follows (the
 * empty text); any other text is refused with a ParseException.
 */
public class RuleBasedCollator extends Collator {

    RuleBasedCollator(Locale locale) {
        super(locale);
    }

    public RuleBasedCollator(String rules) throws ParseException {
        super(Locale.ROOT);
        if (rules == null) {
            throw new NullPointerException();
        }
        if (rules.trim().length() != 0) {
            throw new ParseException("Collation rules are not supported", 0);
        }
    }

    public String getRules() {
        return "";
    }

    public synchronized int compare(String source, String target) {
        return collate(source, target);
    }

    public synchronized CollationKey getCollationKey(String source) {
        if (source == null) {
            return null;
        }
        return new CollationKey(source, keyBytes(source));
    }
}
