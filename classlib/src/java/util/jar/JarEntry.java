package java.util.jar;

import java.util.zip.ZipEntry;

/** An entry of a jar file, with the attributes its manifest section gives. */
public class JarEntry extends ZipEntry {

    Attributes attributes;

    public JarEntry(String name) {
        super(name);
    }

    public JarEntry(ZipEntry ze) {
        super(ze);
    }

    public JarEntry(JarEntry je) {
        super(je);
        attributes = je.attributes;
    }

    public Attributes getAttributes() throws java.io.IOException {
        return attributes;
    }
}
