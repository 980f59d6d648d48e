import java.nio.*;
import java.util.Arrays;

// ByteBuffer and CharBuffer: position, limit and mark through put, flip,
// compact and rewind; multi-byte values in both byte orders; views that
// share bytes; and the exceptions of overflow, underflow and read-only use.
public class Buffers {
    public static void main(String[] args) {
        ByteBuffer b = ByteBuffer.allocate(16);
        System.out.println(b + " order " + b.order());
        b.put((byte) 1).putShort((short) -2).putInt(0x01020304).putLong(-5L);
        System.out.println("after puts " + b.position() + " remaining " + b.remaining());
        b.flip();
        System.out.println("flipped " + b + " " + b.get() + " " + b.getShort() + " " + Integer.toHexString(b.getInt()) + " " + b.getLong());
        b.clear();
        b.order(ByteOrder.LITTLE_ENDIAN).putInt(0, 0x01020304);
        System.out.println("little endian bytes " + b.get(0) + " " + b.get(1) + " " + b.get(2) + " " + b.get(3) + " as big " + Integer.toHexString(b.order(ByteOrder.BIG_ENDIAN).getInt(0)));
        b.putFloat(4, 1.5f).putDouble(8, -0.25).putChar(0, 'Z');
        System.out.println("float " + b.getFloat(4) + " double " + b.getDouble(8) + " char " + b.getChar(0));
        byte[] raw = {10, 20, 30, 40, 50};
        ByteBuffer w = ByteBuffer.wrap(raw, 1, 3);
        System.out.println("wrap " + w + " array shared " + (w.array() == raw) + " offset " + w.arrayOffset());
        ByteBuffer s = w.slice();
        s.put(0, (byte) 99);
        System.out.println("slice " + s + " writes through " + raw[1]);
        w.position(2).mark();
        w.get();
        w.reset();
        System.out.println("mark/reset position " + w.position());
        ByteBuffer c = ByteBuffer.wrap(new byte[] {1, 2, 3, 4, 5});
        c.get();
        c.get();
        c.compact();
        System.out.println("compact " + c + " first " + c.get(0));
        byte[] dst = new byte[3];
        ByteBuffer.wrap(raw).get(dst);
        System.out.println("bulk get " + Arrays.toString(dst) + " equal " + ByteBuffer.wrap(new byte[] {1, 2}).equals(ByteBuffer.wrap(new byte[] {0, 1, 2}, 1, 2))
            + " compare " + Integer.signum(ByteBuffer.wrap(new byte[] {1}).compareTo(ByteBuffer.wrap(new byte[] {2}))));
        Runnable[] failures = {
            new Runnable() { public void run() { ByteBuffer.allocate(2).putInt(1); } },
            new Runnable() { public void run() { ByteBuffer.allocate(2).getInt(); } },
            new Runnable() { public void run() { ByteBuffer.allocate(4).asReadOnlyBuffer().put((byte) 1); } },
            new Runnable() { public void run() { ByteBuffer.allocate(4).getInt(1); } },
            new Runnable() { public void run() { ByteBuffer.allocate(4).position(5); } },
            new Runnable() { public void run() { ByteBuffer.allocate(4).reset(); } },
            new Runnable() { public void run() { ByteBuffer.allocate(-1); } },
            new Runnable() { public void run() { CharBuffer.wrap("fixed").put('x'); } },
        };
        for (Runnable r : failures) {
            try {
                r.run();
                System.out.println("no exception");
            } catch (RuntimeException e) {
                System.out.println(e.getClass().getName());
            }
        }
        CharBuffer cb = CharBuffer.allocate(10);
        cb.put("hello").put(' ').append("wo");
        cb.flip();
        System.out.println("chars '" + cb + "' length " + cb.length() + " charAt(1) " + cb.charAt(1) + " sub '" + cb.subSequence(1, 4) + "'");
        System.out.println("get " + cb.get() + cb.get() + " rest '" + cb + "'");
        CharBuffer ro = CharBuffer.wrap("abcdef", 2, 5);
        System.out.println("wrapped '" + ro + "' read-only " + ro.isReadOnly() + " hasArray " + ro.hasArray() + " pos " + ro.position() + " lim " + ro.limit());
        char[] arr = {'x', 'y', 'z'};
        CharBuffer cw = CharBuffer.wrap(arr);
        cw.put(1, 'Q');
        System.out.println("wrap chars writes through " + new String(arr) + " equal " + CharBuffer.wrap("xQz").equals(cw));
    }
}
