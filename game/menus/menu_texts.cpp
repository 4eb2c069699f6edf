#include "game/menus/menu_texts.h"

namespace game {

std::string MenuTexts::Translate(const std::string&, const std::string& key) { return key; }

bool MenuTexts::Available() { return false; }

}  // namespace game
