package java.lang;

/** Same functions as Math (this VM has one floating-point behaviour). */
public final class StrictMath {
    private StrictMath() {
    }

    public static double sqrt(double a) {
        return Math.sqrt(a);
    }

    public static double sin(double a) {
        return Math.sin(a);
    }

    public static double cos(double a) {
        return Math.cos(a);
    }

    public static double pow(double a, double b) {
        return Math.pow(a, b);
    }

    public static double abs(double a) {
        return Math.abs(a);
    }

    public static double floor(double a) {
        return Math.floor(a);
    }

    public static double ceil(double a) {
        return Math.ceil(a);
    }
}
