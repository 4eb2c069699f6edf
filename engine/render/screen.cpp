/*
 * Holds the screen and application state as plain statics, with the defaults they start from.
 */
#include "engine/render/screen.h"

#include <algorithm>

namespace engine {

int Screen::width = Screen::DefaultWidth;
int Screen::height = Screen::DefaultHeight;
bool Screen::fullScreen = false;
float Screen::dpi = 160.0f;

void Screen::SetResolution(int w, int h, bool full) {
    // Both sizes stay at 1 or more, so a request for 0 by 0 becomes 1 by 1.
    width = std::max(1, w);
    height = std::max(1, h);
    fullScreen = full;
}

void Screen::Reset() {
    width = DefaultWidth;
    height = DefaultHeight;
    fullScreen = false;
    dpi = 160.0f;
}

int Application::targetFrameRate = 60;
bool Application::isFocused = true;
bool Application::quitRequested = false;

}  // namespace engine
