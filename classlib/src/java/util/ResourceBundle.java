package java.util;

import java.io.IOException;
import java.io.InputStream;

/**
 * Locale-specific resources: a family of bundles named base, base_lang,
 * base_lang_COUNTRY, each either a class (a ResourceBundle subclass, such as
 * a ListResourceBundle) or a ".properties" file on the class path (UTF-8, as
 * Java 9 and later read them). A bundle falls back to its parent, the bundle
 * of the next shorter name.
 */
public abstract class ResourceBundle {

    protected ResourceBundle parent;
    private Locale locale;

    private static final HashMap<String, ResourceBundle> cache = new HashMap<String, ResourceBundle>();
    private static final ResourceBundle NONE = new ResourceBundle() {
        protected Object handleGetObject(String key) {
            return null;
        }

        public Enumeration<String> getKeys() {
            return Collections.enumeration(new ArrayList<String>());
        }
    };

    public ResourceBundle() {
    }

    protected abstract Object handleGetObject(String key);

    public abstract Enumeration<String> getKeys();

    public static final ResourceBundle getBundle(String baseName) {
        return getBundle(baseName, Locale.getDefault());
    }

    public static final ResourceBundle getBundle(String baseName, Locale locale) {
        if (baseName == null || locale == null) {
            throw new NullPointerException();
        }
        ResourceBundle found = bundleFor(baseName, locale);
        if (found == null && !locale.equals(Locale.getDefault())) {
            found = bundleFor(baseName, Locale.getDefault());
        }
        if (found == null) {
            throw new MissingResourceException("Can't find bundle for base name " + baseName + ", locale " + locale,
                    baseName + "_" + locale, "");
        }
        return found;
    }

    public static final ResourceBundle getBundle(String baseName, Locale locale, ClassLoader loader) {
        return getBundle(baseName, locale);
    }

    public static final void clearCache() {
        synchronized (cache) {
            cache.clear();
        }
    }

    /** The most specific bundle of the family for the locale, chained to its parents; null when none exists. */
    private static ResourceBundle bundleFor(String baseName, Locale locale) {
        String[] names = {baseName, baseName + "_" + locale.getLanguage(),
            baseName + "_" + locale.getLanguage() + "_" + locale.getCountry()};
        int count = locale.getLanguage().length() == 0 ? 1 : locale.getCountry().length() == 0 ? 2 : 3;
        ResourceBundle result = null;
        for (int i = 0; i < count; i++) {
            ResourceBundle b = load(names[i]);
            if (b != null) {
                if (b.parent == null && b != result) {
                    b.parent = result;
                }
                b.locale = i == 0 ? Locale.ROOT : i == 1 ? new Locale(locale.getLanguage()) : locale;
                result = b;
            }
        }
        return result;
    }

    private static ResourceBundle load(String name) {
        synchronized (cache) {
            ResourceBundle b = cache.get(name);
            if (b != null) {
                return b == NONE ? null : b;
            }
            b = loadClassBundle(name);
            if (b == null) {
                b = loadPropertiesBundle(name);
            }
            cache.put(name, b == null ? NONE : b);
            return b;
        }
    }

    private static ResourceBundle loadClassBundle(String name) {
        try {
            Class<?> c = Class.forName(name);
            if (ResourceBundle.class.isAssignableFrom(c)) {
                return (ResourceBundle) c.newInstance();
            }
        } catch (ClassNotFoundException e) {
            return null;
        } catch (Exception e) {
            return null;
        } catch (LinkageError e) {
            return null;
        }
        return null;
    }

    private static ResourceBundle loadPropertiesBundle(String name) {
        InputStream in = ClassLoader.getSystemResourceAsStream(name.replace('.', '/') + ".properties");
        if (in == null) {
            return null;
        }
        try {
            try {
                return new PropertyResourceBundle(in);
            } finally {
                in.close();
            }
        } catch (IOException e) {
            return null;
        }
    }

    public Locale getLocale() {
        return locale;
    }

    public String getBaseBundleName() {
        return null;
    }

    protected void setParent(ResourceBundle parent) {
        this.parent = parent;
    }

    public final Object getObject(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        ResourceBundle last = this;
        for (ResourceBundle b = this; b != null; b = b.parent) {
            Object o = b.handleGetObject(key);
            if (o != null) {
                return o;
            }
            last = b;
        }
        // Java names the last bundle of the chain searched.
        String name = last.getClass().getName();
        throw new MissingResourceException("Can't find resource for bundle " + name + ", key " + key, name, key);
    }

    public final String getString(String key) {
        return (String) getObject(key);
    }

    public final String[] getStringArray(String key) {
        return (String[]) getObject(key);
    }

    public boolean containsKey(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        for (ResourceBundle b = this; b != null; b = b.parent) {
            if (b.handleKeySet().contains(key)) {
                return true;
            }
        }
        return false;
    }

    public Set<String> keySet() {
        Set<String> keys = new HashSet<String>();
        for (ResourceBundle b = this; b != null; b = b.parent) {
            keys.addAll(b.handleKeySet());
        }
        return keys;
    }

    protected Set<String> handleKeySet() {
        Set<String> keys = new HashSet<String>();
        for (Enumeration<String> e = getKeys(); e.hasMoreElements();) {
            String k = e.nextElement();
            if (handleGetObject(k) != null) {
                keys.add(k);
            }
        }
        return keys;
    }

    /** The keys of this bundle and its parents, each once. */
    Enumeration<String> keysWithParents(Set<String> own) {
        Set<String> all = new LinkedHashSet<String>(own);
        if (parent != null) {
            all.addAll(parent.keySet());
        }
        return Collections.enumeration(all);
    }
}
