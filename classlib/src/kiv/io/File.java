package kiv.io;

import kiv.sys.Wrapper;
import kiv.util.CharArray;

/**
 * A path on the host file system; the VM performs every operation. The
 * natives read the path from the first field. Each native is a blocking
 * call: the calling thread waits while the others run on.
 */
public class File {

    private final CharArray name;

    public static final int LIST_OP = 1;
    public static final int FLAG_OP = 2;
    public static final int GETLENGTH_OP = 3;
    public static final int MOVE_OP = 4;
    public static final int CREATEDIR_OP = 5;
    public static final int DELETE_OP = 6;
    public static final int DELETEONEXIT_OP = 7;
    public static final int GETMODIFIED_OP = 8;
    public static final int SETMODIFIED_OP = 9;
    public static final int GETINFO_OP = 10;
    public static final int SETINFO_OP = 11;
    public static final int CANWRITE_OP = 12;
    public static final int CREATENEW_OP = 13;
    public static final int ISHIDDEN_OP = 14;
    public static final int GETFLAGSPERMISSION_OP = 15;
    public static final int SETFLAGSPERMISSION_OP = 16;
    public static final int GETFLAGSPERMISSIONSUPPORTED_OP = 17;
    public static final int CREATELINK_OP = 18;
    public static final int CREATE_TEMP_OP = 19;

    public static final int LIST_DESCENDING = 1;
    public static final int LIST_DIRECTORIES_LAST = 2;
    public static final int LIST_DIRECTORIES_ONLY = 4;
    public static final int LIST_FILES_ONLY = 8;
    public static final int LIST_BY_DATE = 16;
    public static final int LIST_DONT_SORT = 64;
    public static final int LIST_IGNORE_DIRECTORY_STATUS = 128;
    public static final int LIST_ALWAYS_INCLUDE_DIRECTORIES = 256;
    public static final int LIST_CHECK_FOR_ANY_MATCHING_CHILDREN = 512;
    public static final int LIST_BY_SIZE = 1024;
    public static final int LIST_DONT_LIST_HIDDEN_FILES = 2048;

    public File(String path) {
        name = new CharArray(path.length());
        name.append(path);
    }

    /** 1 when the file exists, + 2 when it is a directory. */
    public native int getBitFlags();

    public native String getFullPath();

    /** One of the *_OP operations with a number and a text argument. */
    public native long fileLongOp(int op, long value, String text);

    /** Names matching mask, joined with "|", into out. */
    public native boolean doList(String mask, int flags, CharArray out);

    /** Reads (get) or sets the last-modified time in ms since 1970. */
    public native long getSetModified(long time, boolean get) throws java.io.IOException;

    public native void doGetSetInfo(int info, Wrapper value, int options, boolean set);

    public String getPath() {
        return name.toString();
    }

    /** The names in this directory (unsorted), or null when it is not one. */
    public String[] list() {
        if ((getBitFlags() & 3) != 3) {
            return null;
        }
        CharArray out = new CharArray();
        if (!doList("*", LIST_DONT_SORT, out)) {
            return null;
        }
        String joined = out.toString();
        if (joined.length() == 0) {
            return new String[0];
        }
        java.util.ArrayList<String> names = new java.util.ArrayList<String>();
        int start = 0;
        while (true) {
            int bar = joined.indexOf('|', start);
            String part = joined.substring(start, bar < 0 ? joined.length() : bar);
            if (part.length() > 0) {
                names.add(part);
            }
            if (bar < 0) {
                break;
            }
            start = bar + 1;
        }
        return names.toArray(new String[names.size()]);
    }
}
