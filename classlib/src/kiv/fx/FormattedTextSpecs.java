package kiv.fx;

/** Options of formatted text measuring. */
public class FormattedTextSpecs {
    public int tabWidth;
}
