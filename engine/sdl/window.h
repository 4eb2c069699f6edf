#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/screen.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Skirmish";
    /// Phone-shaped landscape by default.
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    bool fullscreen = false;
    bool vsync = true;
};

/// The game window: SDL video, a renderer drawing every camera and canvas, and the event pump
/// that feeds Input (keys, mouse, fingers, controllers), keeps Screen at the window's size and
/// passes focus changes to the world. F11 toggles full screen.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window; false (with a log line) when there is no display, so the caller can run
    /// headless instead.
    bool Open(const WindowOptions& options = {});
    bool IsOpen() const;
    /// Takes every pending event into Input and Screen; false once the window was closed or
    /// Application::Quit was called.
    bool PumpEvents();
    /// Draws the current frame and shows it; a frame like the one shown (nothing moved, nothing
    /// uncovered the window) is left on the screen while frames are paced by the clock.
    void Render();
    /// Frames drawn and shown since the window opened.
    int64_t DrawnFrames() const;
    /// Waits out the rest of the frame for Application::targetFrameRate; answers the real
    /// seconds since the previous call (at most 0.1, so a stall does not leap the game ahead).
    float PaceFrame();
    /// Writes what the window shows now to a PNG file.
    bool SaveScreenshot(const std::string& file);
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// The whole window loop: pump, route pointers, step the world, draw, pace; until the window
/// closes or maxFrames frames have run (-1: no limit). Answers the frames run.
int64_t RunWindowLoop(Engine& world, Window& window, int64_t maxFrames = -1);

/// Draws the current frame with no display (SDL's software renderer on a surface) and writes it
/// to a PNG file. Width and height 0 use the Screen size. False (with a log line) on failure.
bool RenderToPng(const std::string& file, int width = 0, int height = 0);

/// Opens the sound card through SDL_mixer and makes it the audio device; false (sounds stay
/// silent, never an error) when there is none.
bool InstallAudioDevice();
void ShutdownAudioDevice();

}  // namespace engine::sdl
