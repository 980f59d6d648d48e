package kiv.sys;

import java.lang.ref.Reference;

/** Direct access to a Reference's referent slot. */
public final class WeakRef {

    private WeakRef() {
    }

    /** Stores o as r's referent without registering anything. */
    public static native void setRef(Reference<?> r, Object o);
}
