package java.lang;

import java.lang.annotation.Documented;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

/** Asserts that a varargs method does not misuse its generic array. */
@Documented
@Retention(RetentionPolicy.RUNTIME)
public @interface SafeVarargs {
}
