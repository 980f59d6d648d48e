package kiv.fx;

/** Something that can be drawn on: a window or an image. */
public interface ISurface {
    /** The surface type a Graphics uses to draw on it (Graphics.WINDOW_SURFACE ...). */
    int getSurfaceType();
}
