import kiv.sys.ClassCounter;
import kiv.sys.Vm;

// The debugging views of the heap: why an object is alive, and which
// classes gained instances. Handles in the texts vary, so digits are masked.
public class HeapViews {
    static class Holder {
        Object inside;
    }

    static class Marker {
    }

    static Object direct = new int[3];
    static Holder holder = new Holder();
    static Marker[] markers;

    static String masked(String text) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            b.append(c >= '0' && c <= '9' ? '#' : c);
        }
        return b.toString();
    }

    public static void main(String[] args) {
        System.out.print(masked(Vm.trackObject(Vm.getTrackKey(direct), 0, Thread.currentThread())));
        holder.inside = new StringBuilder("deep");
        System.out.print(masked(Vm.trackObject(Vm.getTrackKey(holder.inside), 0, Thread.currentThread())));
        System.out.print(Vm.trackObject(-1, 0, Thread.currentThread()));

        ClassCounter counter = new ClassCounter();
        markers = new Marker[5];
        for (int i = 0; i < markers.length; i++) markers[i] = new Marker();
        String grown = counter.differences();
        System.out.println("markers counted: " + (grown.indexOf("HeapViews$Marker = 5, ") >= 0));
        System.out.println("array counted: " + (grown.indexOf("[LHeapViews$Marker; = 1, ") >= 0));
        System.out.println("nothing new since: " + (counter.differences().indexOf("HeapViews$Marker") < 0));
    }
}
