package java.util;

/** A resource bundle whose contents a subclass gives as {key, value} pairs. */
public abstract class ListResourceBundle extends ResourceBundle {

    private HashMap<String, Object> lookup;

    public ListResourceBundle() {
    }

    protected abstract Object[][] getContents();

    private synchronized HashMap<String, Object> table() {
        if (lookup == null) {
            HashMap<String, Object> t = new HashMap<String, Object>();
            Object[][] contents = getContents();
            for (int i = 0; i < contents.length; i++) {
                String key = (String) contents[i][0];
                Object value = contents[i][1];
                if (key == null || value == null) {
                    throw new NullPointerException();
                }
                t.put(key, value);
            }
            lookup = t;
        }
        return lookup;
    }

    public final Object handleGetObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return table().get(key);
    }

    public Enumeration<String> getKeys() {
        return keysWithParents(table().keySet());
    }

    protected Set<String> handleKeySet() {
        return table().keySet();
    }
}
