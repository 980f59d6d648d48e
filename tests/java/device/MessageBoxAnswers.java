import kiv.sys.Device;

// Without a terminal a message box answers with its default button, as
// pressing Enter would; the text goes to standard error. kiv's own class,
// so the expectations are written by hand.
public class MessageBoxAnswers {
    public static void main(String[] args) {
        int[][] cases = {
            {Device.MB_OK, Device.IDOK},
            {Device.MB_OKCANCEL, Device.IDOK},
            {Device.MB_OKCANCEL | Device.MB_DEFBUTTON2, Device.IDCANCEL},
            {Device.MB_ABORTRETRYIGNORE | Device.MB_DEFBUTTON3 | Device.MB_ICONERROR, Device.IDIGNORE},
            {Device.MB_YESNOCANCEL | Device.MB_ICONQUESTION, Device.IDYES},
            {Device.MB_YESNO | Device.MB_DEFBUTTON2, Device.IDNO},
            {Device.MB_YESNO | Device.MB_DEFBUTTON3, Device.IDYES},
            {Device.MB_RETRYCANCEL, Device.IDRETRY},
        };
        for (int[] c : cases) {
            int answer = Device.messageBox("question " + Integer.toHexString(c[0]), "Answers", c[0]);
            System.out.println(Integer.toHexString(c[0]) + " -> " + answer + (answer == c[1] ? "" : " (expected " + c[1] + ")"));
        }
        System.out.println("nulls -> " + Device.messageBox(null, null, Device.MB_OK));
    }
}
