package java.text;

/** Only the attribute keys of the formats are provided. */
public interface AttributedCharacterIterator {

    class Attribute implements java.io.Serializable {
        private final String name;

        protected Attribute(String name) {
            this.name = name;
        }

        protected String getName() {
            return name;
        }

        public final boolean equals(Object o) {
            return this == o;
        }

        public final int hashCode() {
            return super.hashCode();
        }

        public String toString() {
            return getClass().getName() + "(" + name + ")";
        }
    }
}
