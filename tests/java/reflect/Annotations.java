import java.lang.annotation.Annotation;
import java.lang.annotation.ElementType;
import java.lang.annotation.Inherited;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;
import java.lang.annotation.Target;
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.util.Arrays;

/**
 * RUNTIME-retained annotations on classes, methods, fields and parameters:
 * element values of every kind, defaults, inheritance, equality, and that
 * CLASS-retained annotations stay invisible.
 */
public class Annotations {

    enum Level { LOW, HIGH }

    @Retention(RetentionPolicy.RUNTIME)
    @Inherited
    @interface Info {
        String value();

        int count() default 3;

        long big() default 1L << 40;

        double ratio() default 0.5;

        float f() default 1.5f;

        char ch() default 'x';

        byte b() default 7;

        short sh() default -2;

        boolean flag() default false;

        Level level() default Level.LOW;

        Class<?> type() default Object.class;

        String[] tags() default {};

        int[] numbers() default {1, 2};
    }

    @Retention(RetentionPolicy.RUNTIME)
    @Target({ElementType.FIELD, ElementType.METHOD, ElementType.PARAMETER})
    @interface Mark {
        String value() default "marked";
    }

    @Retention(RetentionPolicy.RUNTIME)
    @interface Nested {
        Mark inner();

        Mark[] many();
    }

    @interface Invisible {
    }

    @Info(value = "base", count = 9, level = Level.HIGH, type = String.class, tags = {"a", "b"}, numbers = {},
            ch = 'q', big = -5, ratio = 2.25, f = -0.5f, b = -1, sh = 300, flag = true)
    @Invisible
    static class Base {
        @Mark("field")
        public int counted;

        @Mark
        public String plain;

        @Nested(inner = @Mark("in"), many = {@Mark("one"), @Mark("two")})
        public void complex(@Mark("p0") int a, String b, @Mark("p2") @Info("param") long c) {
        }

        public void bare() {
        }
    }

    static class Derived extends Base {
    }

    @Info("derived-own")
    static class Own extends Base {
    }

    public static void main(String[] args) throws Exception {
        Info info = Base.class.getAnnotation(Info.class);
        System.out.println("value " + info.value() + " count " + info.count() + " big " + info.big() + " ratio "
                + info.ratio() + " f " + info.f() + " ch " + info.ch() + " b " + info.b() + " sh " + info.sh()
                + " flag " + info.flag());
        System.out.println("level " + info.level() + " type " + info.type().getName() + " tags "
                + Arrays.toString(info.tags()) + " numbers " + Arrays.toString(info.numbers()));
        System.out.println("annotationType " + info.annotationType().getSimpleName() + " is annotation "
                + Info.class.isAnnotation() + " present " + Base.class.isAnnotationPresent(Info.class));
        System.out.println("invisible " + Base.class.isAnnotationPresent(Invisible.class) + " count "
                + Base.class.getAnnotations().length);
        System.out.println("inherited " + Derived.class.getAnnotation(Info.class).value() + " declared on Derived "
                + Derived.class.getDeclaredAnnotations().length + " own wins " + Own.class.getAnnotation(Info.class).value());
        Info own = Own.class.getAnnotation(Info.class);
        System.out.println("defaults " + own.count() + " " + own.big() + " " + own.ratio() + " " + own.ch() + " "
                + own.level() + " " + own.type().getSimpleName() + " " + Arrays.toString(own.numbers()) + " "
                + own.tags().length);
        System.out.println("single-member text " + Derived.class.getDeclaredAnnotations().length + " "
                + Base.class.getField("counted").getAnnotation(Mark.class));
        own.numbers()[0] = 99;
        System.out.println("arrays are copies " + own.numbers()[0]);

        Field counted = Base.class.getField("counted");
        Field plain = Base.class.getField("plain");
        System.out.println("field marks " + counted.getAnnotation(Mark.class).value() + " "
                + plain.getAnnotation(Mark.class).value() + " info " + counted.getAnnotation(Info.class));
        System.out.println("equal annotations " + counted.getAnnotation(Mark.class).equals(counted.getAnnotation(Mark.class))
                + " " + counted.getAnnotation(Mark.class).equals(plain.getAnnotation(Mark.class)) + " hash equal "
                + (counted.getAnnotation(Mark.class).hashCode() == counted.getAnnotation(Mark.class).hashCode()));

        Method complex = Base.class.getMethod("complex", int.class, String.class, long.class);
        Nested nested = complex.getAnnotation(Nested.class);
        System.out.println("nested " + nested.inner().value() + " many " + nested.many().length + " "
                + nested.many()[1].value());
        Annotation[][] params = complex.getParameterAnnotations();
        for (int i = 0; i < params.length; i++) {
            StringBuilder sb = new StringBuilder("param " + i + ":");
            for (Annotation a : params[i]) {
                sb.append(' ').append(a.annotationType().getSimpleName());
            }
            System.out.println(sb);
        }
        System.out.println("bare " + Base.class.getMethod("bare").getAnnotations().length + " "
                + Base.class.getMethod("bare").isAnnotationPresent(Mark.class));
        System.out.println("default value " + Info.class.getMethod("count").getDefaultValue() + " "
                + Info.class.getMethod("value").getDefaultValue());
    }
}
