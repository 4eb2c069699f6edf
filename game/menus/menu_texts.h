#pragma once

#include <string>

namespace game {

/// Interface texts of the menus, looked up by translation group and key.
class MenuTexts {
public:
    /// The text in the player's language (English without a translation manager; the tables'
    /// fallback text for a missing key).
    static std::string Translate(const std::string& group, const std::string& key);
    /// Whether a translation manager is running.
    static bool Available();
};

}  // namespace game
