/*
 * Plugs SDL's way of opening a URL into the engine's UrlOpener, installed and removed by the two
 * free functions.
 */
#include "engine/sdl/sdl_url_opener.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/url_opener.h"

namespace engine::sdl {
namespace {

class SdlUrlOpener : public UrlOpener {
protected:
    bool OpenAllowed(const std::string& url) override {
        // SDL_OpenURL returns 0 on success, which means the request was handed over, not that a
        // page loaded.
        if (SDL_OpenURL(url.c_str()) != 0) {
            Debug::LogWarning("The browser could not open " + url + " (" + SDL_GetError() + ")");
            return false;
        }
        Debug::Log("Opened " + url + " in the browser");
        return true;
    }
};

}  // namespace

void InstallUrlOpener() { UrlOpener::Install(std::make_unique<SdlUrlOpener>()); }

void UninstallUrlOpener() { UrlOpener::Uninstall(); }

}  // namespace engine::sdl
