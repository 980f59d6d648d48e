import kiv.sys.Device;

// kiv's own Device class, so the expectations are written by hand. Run with
// -R9 (90 degrees) and a resident-VM tag no resident ever uses.
public class DeviceServices {
    public static void main(String[] args) throws Exception {
        System.out.println("capabilities " + Device.getGUICapabilities());
        System.out.println("reset idle " + Device.resetIdleState());
        int battery = Device.getBatteryState(0);
        System.out.println("battery " + (battery == Device.BATTERY_STATE_UNKNOWN || (battery >= 0 && battery <= 100)));
        try {
            Device.flashMessage("hello", 1000);
            System.out.println("flash returned");
        } catch (UnsupportedOperationException e) {
            System.out.println("flash: UnsupportedOperationException " + e.getMessage());
        }
        System.out.println("rotation at start " + Device.getRotation());
        System.out.println("set 270: " + Device.setRotation(Device.ROTATION_270) + ", now " + Device.getRotation());
        System.out.println("set none: " + Device.setRotation(Device.ROTATION_NONE) + ", now " + Device.getRotation());
        Device.beep(0);
        Device.beep(0x30);
        System.out.println("beeped");
        System.out.println("preload " + Device.getPreloadState(false) + " after unload " + Device.getPreloadState(true));
    }
}
