package kiv.fx.gui;

import kiv.fx.ISurface;

/** A top-level window that can be drawn on and delivers RawEvents. */
public abstract class WindowSurface implements ISurface {
    /** The program's main window, when it has made one. */
    public static WindowSurface mainSurface;

    int nativeWindow;
}
