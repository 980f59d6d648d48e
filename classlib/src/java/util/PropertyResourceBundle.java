package java.util;

import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.Reader;

/** A resource bundle read from properties text (UTF-8 when given a stream). */
public class PropertyResourceBundle extends ResourceBundle {

    private final HashMap<String, Object> lookup = new HashMap<String, Object>();

    public PropertyResourceBundle(InputStream stream) throws IOException {
        this(new InputStreamReader(stream, "UTF-8"));
    }

    public PropertyResourceBundle(Reader reader) throws IOException {
        Properties p = new Properties();
        p.load(reader);
        for (Map.Entry<Object, Object> e : p.entrySet()) {
            lookup.put((String) e.getKey(), e.getValue());
        }
    }

    protected Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return lookup.get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParents(lookup.keySet());
    }

    protected Set<String> handleKeySet() {
        return lookup.keySet();
    }
}
