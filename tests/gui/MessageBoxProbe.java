import kiv.sys.Device;

/**
 * Shows message boxes titled "Probe 1", "Probe 2", ... one after another
 * and prints each answer; the test script answers them with keys, clicks
 * and the window manager's close request.
 */
public class MessageBoxProbe {
    public static void main(String[] args) {
        int[] types = {
            Device.MB_YESNOCANCEL | Device.MB_ICONQUESTION,
            Device.MB_OKCANCEL | Device.MB_DEFBUTTON2,
            Device.MB_YESNO,
            Device.MB_YESNO | Device.MB_ICONWARNING,
            Device.MB_RETRYCANCEL | Device.MB_ICONERROR,
            Device.MB_OK | Device.MB_ICONINFORMATION,
            Device.MB_ABORTRETRYIGNORE,
        };
        String longText = "The document has changes that were not saved. Do you want to save them before the program"
                + " closes? Without saving, every change made since the last save is lost.\nSecond paragraph.";
        for (int i = 0; i < types.length; i++) {
            int answer = Device.messageBox(i == 0 ? longText : "Question " + (i + 1), "Probe " + (i + 1), types[i]);
            System.out.println("box " + (i + 1) + " -> " + answer);
        }
    }
}
