/*
 * Lets menu code fetch texts through TranslationManager's static lookup without holding a manager
 * itself.
 */
#include "game/menus/menu_texts.h"

#include "game/localization/translation_manager.h"

namespace game {

std::string MenuTexts::Translate(const std::string& group, const std::string& key) {
    return TranslationManager::Word(group, key);
}

bool MenuTexts::Available() { return TranslationManager::Instance != nullptr; }

}  // namespace game
