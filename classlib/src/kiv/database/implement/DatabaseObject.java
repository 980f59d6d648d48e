package kiv.database.implement;

import java.io.IOException;

import kiv.io.FileRandomStream;

/** A database part kept in one file; the natives read the file through slot 0. */
public class DatabaseObject {

    protected FileRandomStream file;

    protected DatabaseObject(FileRandomStream file) {
        this.file = file;
    }

    public void close() throws IOException {
        if (file != null) {
            file.close();
        }
    }
}
