package kiv.reflect;

import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.GenericSignatureFormatError;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.util.ArrayList;

/**
 * Reads the generic signatures of classes, fields and methods into the
 * types of java.lang.reflect. Classes named by a signature are loaded by the
 * declaring class's loader; type variables are found in the scope of the
 * method, then its class, then the enclosing classes. Text that breaks the
 * grammar gives GenericSignatureFormatError.
 */
public final class GenericSignature {

    /** The type parameters, superclass and interfaces of a class signature. */
    public static final class ClassInfo {
        public TypeVariable<?>[] typeParameters;
        public Type superclass;
        public Type[] interfaces;
    }

    /** The parts of a method or constructor signature. */
    public static final class MethodInfo {
        public TypeVariable<?>[] typeParameters;
        public Type[] parameters;
        public Type result;
        public Type[] exceptions;
    }

    private static final TypeVariable<?>[] NO_VARIABLES = new TypeVariable<?>[0];
    private static final Type[] NO_TYPES = new Type[0];

    private final String text;
    private int pos;
    private final Class<?> context;
    /** Type variables of the declaration being read (method or class), or null. */
    private TypeVariable<?>[] ownVariables;
    /** Checks the grammar only: no class is loaded and no variable looked up (results are null). */
    private boolean skipping;

    private GenericSignature(String text, Class<?> context) {
        this.text = text;
        this.context = context;
    }

    /** The whole class signature: its type parameters, superclass and interfaces. */
    public static ClassInfo parseClass(String signature, Class<?> c) {
        GenericSignature p = new GenericSignature(signature, c);
        ClassInfo info = new ClassInfo();
        info.typeParameters = p.typeParameters(c);
        p.ownVariables = info.typeParameters;
        info.superclass = p.classType();
        ArrayList<Type> interfaces = new ArrayList<Type>();
        while (p.pos < p.text.length()) {
            interfaces.add(p.classType());
        }
        info.interfaces = interfaces.toArray(new Type[interfaces.size()]);
        return info;
    }

    /**
     * Only the type parameters of a class signature: no class is loaded, so
     * a class whose signature names itself (Node<T> implements
     * Comparable<Node<T>>) is read without recursion.
     */
    public static TypeVariable<?>[] classTypeParameters(String signature, Class<?> c) {
        return new GenericSignature(signature, c).typeParameters(c);
    }

    public static Type parseField(String signature, Class<?> declaringClass) {
        GenericSignature p = new GenericSignature(signature, declaringClass);
        Type t = p.referenceType();
        p.expectEnd();
        return t;
    }

    public static MethodInfo parseMethod(String signature, GenericDeclaration member, Class<?> declaringClass) {
        GenericSignature p = new GenericSignature(signature, declaringClass);
        MethodInfo info = new MethodInfo();
        info.typeParameters = p.typeParameters(member);
        p.ownVariables = info.typeParameters;
        p.expect('(');
        ArrayList<Type> parameters = new ArrayList<Type>();
        while (p.peek() != ')') {
            parameters.add(p.javaType());
        }
        p.pos++;
        info.parameters = parameters.toArray(new Type[parameters.size()]);
        if (p.peek() == 'V') {
            p.pos++;
            info.result = Void.TYPE;
        } else {
            info.result = p.javaType();
        }
        ArrayList<Type> exceptions = new ArrayList<Type>();
        while (p.pos < p.text.length()) {
            p.expect('^');
            exceptions.add(p.peek() == 'T' ? p.typeVariable() : p.classType());
        }
        info.exceptions = exceptions.toArray(new Type[exceptions.size()]);
        return info;
    }

    /** The bounds of a type variable, read when first asked so that they may name the variable itself. */
    static Type[] parseBounds(String signature, Class<?> context, TypeVariable<?>[] scope) {
        GenericSignature p = new GenericSignature(signature, context);
        p.ownVariables = scope;
        ArrayList<Type> bounds = new ArrayList<Type>();
        p.expect(':');
        if (p.peek() != ':' && p.pos < p.text.length()) {
            bounds.add(p.referenceType());
        }
        while (p.pos < p.text.length()) {
            p.expect(':');
            bounds.add(p.referenceType());
        }
        return bounds.toArray(new Type[bounds.size()]);
    }

    // ---- Grammar

    private GenericSignatureFormatError error(String what) {
        return new GenericSignatureFormatError("Signature Parse error: " + what + "\n\tRemaining input: "
                + (pos < text.length() ? text.substring(pos) : ""));
    }

    private char peek() {
        if (pos >= text.length()) {
            throw error("unexpected end of signature");
        }
        return text.charAt(pos);
    }

    private void expect(char c) {
        if (peek() != c) {
            throw error("expected '" + c + "'");
        }
        pos++;
    }

    private void expectEnd() {
        if (pos != text.length()) {
            throw error("unexpected characters after the signature");
        }
    }

    private String identifier() {
        int start = pos;
        while (pos < text.length()) {
            char c = text.charAt(pos);
            if (c == ';' || c == '<' || c == '>' || c == ':' || c == '.' || c == '/' || c == '[') {
                break;
            }
            pos++;
        }
        if (pos == start) {
            throw error("expected an identifier");
        }
        return text.substring(start, pos);
    }

    /**
     * Type parameters; their bounds are kept as text and read when asked,
     * in the scope of all the declaration's parameters.
     */
    private TypeVariable<?>[] typeParameters(GenericDeclaration owner) {
        if (pos >= text.length() || text.charAt(pos) != '<') {
            return NO_VARIABLES;
        }
        pos++;
        ArrayList<TypeVariableImpl> list = new ArrayList<TypeVariableImpl>();
        while (peek() != '>') {
            String name = identifier();
            int start = pos;
            if (peek() != ':') {
                throw error("expected a bound");
            }
            pos++;
            boolean wasSkipping = skipping;
            skipping = true;
            if (peek() != ':') {
                referenceType();
            }
            while (pos < text.length() && text.charAt(pos) == ':') {
                pos++;
                referenceType();
            }
            skipping = wasSkipping;
            list.add(new TypeVariableImpl(owner, name, text.substring(start, pos), context));
        }
        pos++;
        if (list.isEmpty()) {
            throw error("empty type parameter list");
        }
        TypeVariableImpl[] vars = list.toArray(new TypeVariableImpl[list.size()]);
        for (int i = 0; i < vars.length; i++) {
            vars[i].scope = vars;
        }
        return vars;
    }

    private Type javaType() {
        char c = peek();
        switch (c) {
            case 'B': pos++; return Byte.TYPE;
            case 'C': pos++; return Character.TYPE;
            case 'D': pos++; return Double.TYPE;
            case 'F': pos++; return Float.TYPE;
            case 'I': pos++; return Integer.TYPE;
            case 'J': pos++; return Long.TYPE;
            case 'S': pos++; return Short.TYPE;
            case 'Z': pos++; return Boolean.TYPE;
            default: return referenceType();
        }
    }

    /** A class, type variable or array type; a bounds-only parse (no loading) when types are not wanted. */
    private Type referenceType() {
        char c = peek();
        if (c == 'L') {
            return classType();
        }
        if (c == 'T') {
            return typeVariable();
        }
        if (c == '[') {
            pos++;
            Type component = javaType();
            if (skipping) {
                return null;
            }
            if (component instanceof Class) {
                return java.lang.reflect.Array.newInstance((Class<?>) component, 0).getClass();
            }
            return new GenericArrayTypeImpl(component);
        }
        throw error("expected a reference type");
    }

    private Type typeVariable() {
        expect('T');
        String name = identifier();
        expect(';');
        return skipping ? null : lookupVariable(name);
    }

    private Type classType() {
        expect('L');
        StringBuilder name = new StringBuilder();
        name.append(identifier());
        while (peek() == '/') {
            pos++;
            name.append('.').append(identifier());
        }
        Type owner = null;
        for (;;) {
            Type[] arguments = peek() == '<' ? typeArguments() : null;
            char next = peek();
            if (arguments == null && next == '.') {
                pos++;
                name.append('$').append(identifier());
                continue;
            }
            Class<?> raw = skipping ? null : load(name.toString());
            Type made = skipping ? null : arguments == null ? (owner == null ? raw : ParameterizedTypeImpl.make(raw, NO_TYPES, owner))
                    : ParameterizedTypeImpl.make(raw, arguments, owner);
            if (next == ';') {
                pos++;
                return made;
            }
            expect('.');
            owner = made;
            name.append('$').append(identifier());
        }
    }

    private Type[] typeArguments() {
        expect('<');
        ArrayList<Type> list = new ArrayList<Type>();
        while (peek() != '>') {
            char c = peek();
            if (c == '*') {
                pos++;
                list.add(new WildcardTypeImpl(NO_TYPES, NO_TYPES));
            } else if (c == '+') {
                pos++;
                Type bound = referenceType();
                list.add(skipping ? null : new WildcardTypeImpl(new Type[] {bound}, NO_TYPES));
            } else if (c == '-') {
                pos++;
                Type bound = referenceType();
                list.add(skipping ? null : new WildcardTypeImpl(NO_TYPES, new Type[] {bound}));
            } else {
                list.add(referenceType());
            }
        }
        pos++;
        if (list.isEmpty()) {
            throw error("empty type argument list");
        }
        return list.toArray(new Type[list.size()]);
    }

    private Class<?> load(String name) {
        ClassLoader loader = context == null ? null : context.getClassLoader();
        try {
            return Class.forName(name, false, loader);
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(name, e);
        } catch (LinkageError e) {
            throw new TypeNotPresentException(name, e);
        }
    }

    /** The declaration's own variables, then the class's, then those of enclosing classes. */
    private Type lookupVariable(String name) {
        TypeVariable<?> found = find(ownVariables, name);
        for (Class<?> c = context; found == null && c != null; c = c.getEnclosingClass()) {
            found = find(c.getTypeParameters(), name);
        }
        if (found == null) {
            // A variable no scope declares: answered as one of the class, bounded by Object.
            found = new TypeVariableImpl(context, name, ":Ljava/lang/Object;", context);
        }
        return found;
    }

    private static TypeVariable<?> find(TypeVariable<?>[] vars, String name) {
        if (vars != null) {
            for (int i = 0; i < vars.length; i++) {
                if (vars[i].getName().equals(name)) {
                    return vars[i];
                }
            }
        }
        return null;
    }

    /** "<K,V extends java.lang.Comparable<V>>" as toGenericString writes type parameters; "" for none. */
    public static String typeParameterText(TypeVariable<?>[] vars) {
        if (vars.length == 0) {
            return "";
        }
        StringBuilder sb = new StringBuilder("<");
        for (int i = 0; i < vars.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            sb.append(vars[i].getName());
            Type[] bounds = vars[i].getBounds();
            if (bounds.length != 1 || !bounds[0].equals(Object.class)) {
                sb.append(" extends ");
                for (int j = 0; j < bounds.length; j++) {
                    if (j > 0) {
                        sb.append(" & ");
                    }
                    sb.append(bounds[j].getTypeName());
                }
            }
        }
        return sb.append('>').toString();
    }
}
