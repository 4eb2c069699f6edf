#pragma once

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// The balls of one volley never strike each other: aimed at one point from several guns they
/// converge, and solid balls would knock each other out before they arrive. Each pair's ignore
/// stays with the pooled copies (balls never need to meet), so a pool of n copies keeps at most
/// n − 1 entries per copy.
void KeepVolleyApart(const std::vector<engine::GameObject*>& balls);

}  // namespace game
