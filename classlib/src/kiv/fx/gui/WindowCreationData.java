package kiv.fx.gui;

import kiv.fx.Rect;

/** What a new window looks like: title, client bounds and flags changed from the defaults. */
public class WindowCreationData {
    public int flagsToClear;
    public int flagsToSet;
    public String title;
    public Rect bounds;

    public WindowCreationData(String title, int width, int height) {
        this.title = title;
        this.bounds = new Rect(WindowConstants.DEFAULT_VALUE, WindowConstants.DEFAULT_VALUE, width, height);
    }
}
