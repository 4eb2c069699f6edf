#pragma once

#include <string>

namespace game {

/// The shop's outcome windows: bought, not enough coins or gems, advertisement failed or skipped,
/// no room for a chest. Each is a window of the popup manager with one OK button.
class ShopOutcome {
public:
    /// Shows the window titled "TopLabel.<what>" with "InfoLabel.<what>"; nothing without a popup
    /// manager or a window template.
    static void Show(const std::string& what);
};

}  // namespace game
