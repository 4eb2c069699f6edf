#pragma once

#include <string>

namespace game {

/// The one way the game's own code changes scene: game time runs again before the next scene
/// starts, and "Restart" stands for the scene now active.
class SceneSwitch {
public:
    explicit SceneSwitch(std::string SceneName) : SceneName(std::move(SceneName)) {}

    /// The scene to load, or "Restart"; LoadScene replaces "Restart" by the active scene's name.
    std::string SceneName;

    /// Resumes a paused battle, sets the time scale to 1 and asks the world for the scene; the
    /// current scene stays until the end of the frame.
    void LoadScene();
};

}  // namespace game
