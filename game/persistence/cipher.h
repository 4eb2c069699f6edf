#pragma once

#include <string>

namespace game {

/// A replaceable cipher for the save files. Decrypt(Encrypt(s)) gives s back for every text.
class Cipher {
public:
    virtual ~Cipher() = default;
    virtual std::string Encrypt(const std::string& strToEncrypt) const = 0;
    virtual std::string Decrypt(const std::string& strToDecrypt) const = 0;
};

}  // namespace game
