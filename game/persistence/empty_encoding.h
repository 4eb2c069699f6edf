#pragma once

#include "game/persistence/cipher.h"

namespace game {

/// The identity cipher: files hold the JSON text as it is.
class EmptyEncoding : public Cipher {
public:
    std::string Encrypt(const std::string& strToEncrypt) const override { return strToEncrypt; }
    std::string Decrypt(const std::string& strToDecrypt) const override { return strToDecrypt; }
};

}  // namespace game
