import java.io.*;
import java.util.*;
import java.util.jar.*;
import java.util.zip.*;

// Manifests (long lines folded at 72 bytes, sections, names without case,
// malformed text), jars written with JarOutputStream and read back through
// JarFile and JarInputStream.
public class Jars {
    public static void main(String[] args) throws Exception {
        Manifest m = new Manifest();
        Attributes main = m.getMainAttributes();
        main.put(Attributes.Name.MANIFEST_VERSION, "1.0");
        main.put(Attributes.Name.MAIN_CLASS, "demo.Main");
        StringBuilder cp = new StringBuilder();
        for (int i = 0; i < 12; i++) cp.append("lib/library-number-").append(i).append(".jar ");
        main.putValue("Class-Path", cp.toString().trim());
        main.putValue("Built-By", "J\u00f6rg");
        Attributes section = new Attributes();
        section.putValue("Sealed", "true");
        m.getEntries().put("demo/", section);
        ByteArrayOutputStream text = new ByteArrayOutputStream();
        m.write(text);
        String written = new String(text.toByteArray(), "UTF-8");
        int longest = 0;
        for (String line : written.split("\r\n")) longest = Math.max(longest, line.getBytes("UTF-8").length);
        System.out.println("manifest lines " + written.split("\r\n").length + " longest " + longest + " starts " + written.startsWith("Manifest-Version: 1.0\r\n"));
        Manifest back = new Manifest(new ByteArrayInputStream(text.toByteArray()));
        System.out.println("round trip equal " + back.equals(m) + " class path intact " + cp.toString().trim().equals(back.getMainAttributes().getValue("class-path")));
        System.out.println("main " + back.getMainAttributes().getValue(Attributes.Name.MAIN_CLASS) + " by " + back.getMainAttributes().getValue("BUILT-BY")
            + " sealed " + back.getAttributes("demo/").getValue("Sealed"));

        String[] bad = {"Manifest-Version 1.0\n", " leading continuation\n", "Manifest-Version: 1.0\n\nNot-Name: x\n", "Bad Name: x\n"};
        for (String b : bad) {
            try {
                new Manifest(new ByteArrayInputStream(b.getBytes("UTF-8")));
                System.out.println("accepted " + b.trim());
            } catch (IOException e) {
                System.out.println("IOException for " + b.trim().replace("\n", "|"));
            }
        }
        try {
            new Attributes.Name("has space");
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException for a bad name");
        }

        File jar = File.createTempFile("kivjar", ".jar");
        JarOutputStream out = new JarOutputStream(new FileOutputStream(jar), m);
        out.putNextEntry(new JarEntry("demo/Main.class"));
        out.write(new byte[] {(byte) 0xca, (byte) 0xfe, (byte) 0xba, (byte) 0xbe});
        out.putNextEntry(new ZipEntry("demo/readme.txt"));
        out.write("hello jar".getBytes("UTF-8"));
        out.close();

        JarFile jf = new JarFile(jar);
        System.out.println("JarFile main class " + jf.getManifest().getMainAttributes().getValue("Main-Class"));
        List<String> names = new ArrayList<String>();
        for (Enumeration<JarEntry> e = jf.entries(); e.hasMoreElements();) names.add(e.nextElement().getName());
        System.out.println("entries " + names);
        JarEntry readme = jf.getJarEntry("demo/readme.txt");
        BufferedReader r = new BufferedReader(new InputStreamReader(jf.getInputStream(readme), "UTF-8"));
        System.out.println("readme " + r.readLine() + " attributes " + readme.getAttributes() + " missing " + jf.getJarEntry("nope"));
        jf.close();

        JarInputStream in = new JarInputStream(new FileInputStream(jar));
        System.out.println("JarInputStream manifest " + (in.getManifest() != null) + " " + in.getManifest().getMainAttributes().getValue("Main-Class"));
        JarEntry e;
        while ((e = in.getNextJarEntry()) != null) System.out.println("  stream entry " + e.getName());
        in.close();
        jar.delete();
    }
}
