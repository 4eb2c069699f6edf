#pragma once

namespace engine::sdl {

/// Makes UrlOpener hand addresses to the system's browser through SDL (no shell is involved).
void InstallUrlOpener();
void UninstallUrlOpener();

}  // namespace engine::sdl
