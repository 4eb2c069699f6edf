#pragma once

#include "game/persistence/cipher.h"

namespace game {

/// Shifts every UTF-16 unit of the text by a fixed amount, wrapping at 65536. The shifted text is
/// stored as WTF-8, since a shift can turn a unit into a lone surrogate.
class Caesar : public Cipher {
public:
    /// The shift used for every save file of an installation; changing it makes old files unreadable.
    static constexpr int DefaultStep = 7;

    explicit Caesar(int step = DefaultStep) : _step(step) {}

    std::string Encrypt(const std::string& strToEncrypt) const override;
    std::string Decrypt(const std::string& strToDecrypt) const override;
    int Step() const { return _step; }

private:
    std::string Shift(const std::string& text, int amount) const;
    int _step;
};

}  // namespace game
