#pragma once

namespace engine {

/// The drawing surface in pixels. The window backend keeps it current; headless it stays at the
/// phone-shaped landscape default, so layouts and camera aspects match a real run.
struct Screen {
    static int width;
    static int height;
    /// Whether the window covers the display; the window backend follows changes to it.
    static bool fullScreen;
    /// Dots per inch of the display (an estimate; 160 when unknown).
    static float dpi;

    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;
    /// Sets the size (the window backend calls this on resize; tests call it to resize).
    static void SetResolution(int width, int height, bool fullScreen);
    static void Reset();
};

/// Frame pacing and the application's run state.
struct Application {
    /// Frames per second the window loop aims at; -1 or 0 means as fast as the display allows.
    static int targetFrameRate;
    static bool isFocused;
    /// Asks the window loop to end after the current frame.
    static void Quit() { quitRequested = true; }
    static bool quitRequested;
};

}  // namespace engine
