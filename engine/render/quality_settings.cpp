/*
 * Keeps the list of quality levels and the current index, and derives the rendering choices from
 * where that index sits in the list, so replaced names need no settings of their own.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<std::string>& levelNames() {
    static std::vector<std::string> n{"Low", "Medium", "High"};
    return n;
}
int current = 2;

// Where the current level sits between the lowest (0) and the highest (1).
float Fraction() {
    int top = int(levelNames().size()) - 1;
    // Three levels give 0, 0.5 and 1; a single level counts as the highest.
    return top <= 0 ? 1.0f : float(current) / float(top);
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return levelNames(); }

void QualitySettings::SetNames(std::vector<std::string> n) {
    // The list is never left empty, so the current index has a name to refer to.
    if (n.empty()) n.push_back("Default");
    levelNames() = std::move(n);
    current = int(levelNames().size()) - 1;
}

int QualitySettings::GetQualityLevel() { return current; }

void QualitySettings::SetQualityLevel(int index, bool) {
    current = std::clamp(index, 0, int(levelNames().size()) - 1);
}

std::string QualitySettings::GetQualityLevelName() { return levelNames()[size_t(current)]; }

// With three levels this gives 0.25, 0.625 and 1.
float QualitySettings::ParticleScale() { return 0.25f + 0.75f * Fraction(); }
bool QualitySettings::TrailsEnabled() { return Fraction() > 0.0f || levelNames().size() == 1; }
bool QualitySettings::SmoothTextures() { return Fraction() >= 0.5f; }

void QualitySettings::Reset() {
    levelNames() = {"Low", "Medium", "High"};
    current = 2;
}

}  // namespace engine
