/*
 * Encrypts and decrypts by running one shift forwards or backwards over the text.
 */
#include "game/persistence/caesar.h"

#include "game/persistence/wtf8.h"

namespace game {

std::string Caesar::Shift(const std::string& text, int amount) const {
    std::u16string units = Wtf8::ToUtf16(text);
    // The mask wraps both ways: with step 7, 0xFFFE becomes 5, and 5 goes back to 0xFFFE.
    for (char16_t& u : units) u = char16_t((int(u) + amount) & 0xFFFF);
    return Wtf8::FromUtf16(units);
}

std::string Caesar::Encrypt(const std::string& strToEncrypt) const { return Shift(strToEncrypt, _step); }
std::string Caesar::Decrypt(const std::string& strToDecrypt) const { return Shift(strToDecrypt, -_step); }

}  // namespace game
