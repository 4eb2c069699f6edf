#pragma once

#include <string>
#include <vector>

namespace engine {

/// Graphics quality levels by name, lowest first. The level thins out particle effects and
/// trails and picks the texture filter; game rules never depend on it.
class QualitySettings {
public:
    /// The level names in order ("Low", "Medium", "High" unless replaced).
    static const std::vector<std::string>& names();
    static void SetNames(std::vector<std::string> levelNames);
    static int GetQualityLevel();
    /// Applies a level; out-of-range indexes are clamped. Expensive changes (texture filtering)
    /// take effect at once when asked, else from the next frame.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::string GetQualityLevelName();

    /// Share of particles emitted at the current level, in (0, 1].
    static float ParticleScale();
    /// Whether trails are drawn at the current level.
    static bool TrailsEnabled();
    /// Whether textures are drawn with smooth filtering.
    static bool SmoothTextures();
    static void Reset();
};

}  // namespace engine
