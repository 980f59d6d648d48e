package java.util.jar;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.util.Enumeration;
import java.util.zip.ZipEntry;
import java.util.zip.ZipFile;

/** A zip file read as a jar: its entries are JarEntries and it has a manifest. Signatures are not checked. */
public class JarFile extends ZipFile {

    public static final String MANIFEST_NAME = "META-INF/MANIFEST.MF";

    private Manifest manifest;
    private boolean manifestRead;

    public JarFile(String name) throws IOException {
        super(name);
    }

    public JarFile(String name, boolean verify) throws IOException {
        super(name);
    }

    public JarFile(File file) throws IOException {
        super(file);
    }

    public JarFile(File file, boolean verify) throws IOException {
        super(file);
    }

    public JarFile(File file, boolean verify, int mode) throws IOException {
        super(file, mode);
    }

    public Manifest getManifest() throws IOException {
        if (!manifestRead) {
            ZipEntry e = super.getEntry(MANIFEST_NAME);
            if (e != null) {
                InputStream in = super.getInputStream(e);
                try {
                    manifest = new Manifest(in);
                } finally {
                    in.close();
                }
            }
            manifestRead = true;
        }
        return manifest;
    }

    private JarEntry withAttributes(ZipEntry ze) {
        if (ze == null) {
            return null;
        }
        JarEntry je = new JarEntry(ze);
        try {
            Manifest m = getManifest();
            if (m != null) {
                je.attributes = m.getAttributes(ze.getName());
            }
        } catch (IOException e) {
            // an unreadable manifest gives no attributes
        }
        return je;
    }

    public ZipEntry getEntry(String name) {
        return withAttributes(super.getEntry(name));
    }

    public JarEntry getJarEntry(String name) {
        return (JarEntry) getEntry(name);
    }

    public Enumeration<JarEntry> entries() {
        final Enumeration<? extends ZipEntry> all = super.entries();
        return new Enumeration<JarEntry>() {
            public boolean hasMoreElements() {
                return all.hasMoreElements();
            }

            public JarEntry nextElement() {
                return withAttributes(all.nextElement());
            }
        };
    }
}
