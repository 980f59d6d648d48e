package java.lang;

import java.lang.annotation.Documented;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** Marks an interface meant to have exactly one abstract method. */
@Documented
@Retention(RetentionPolicy.RUNTIME)
public @interface FunctionalInterface {
}
