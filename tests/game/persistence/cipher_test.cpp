#include <gtest/gtest.h>

#include "game/persistence/caesar.h"
#include "game/persistence/empty_encoding.h"
#include "game/persistence/wtf8.h"

namespace game {
namespace {

// Texts as UTF-16 units, so every corner of the unit range can be named.
const std::u16string kTexts[] = {
    u"",
    u"{\"Language\":\"en\",\"IsSoundOn\":true}\n\t",
    u"Привіт, Ŭ ß € 한",
    u"\U0001F680 rocket and \U00010348",                                     // surrogate pairs in the text
    std::u16string{0x0000, 0x0001, 0x0006, 0xFFF9, 0xFFFA, 0xFFFE, 0xFFFF},  // the shift wraps both ways
    std::u16string{0xD7F9, 0xD7FF, 0xDBFF, 0xDC00, 0xDFFF, 0xE000},  // shifted into and out of surrogates
    std::u16string{0xD800},                                          // a lone surrogate as input
    std::u16string{0xDC00, 0xD800},                                  // reversed pair: two lone units
};

TEST(Cipher, EmptyEncodingChangesNothing) {
    EmptyEncoding cipher;
    for (const auto& units : kTexts) {
        std::string text = Wtf8::FromUtf16(units);
        EXPECT_EQ(cipher.Encrypt(text), text);
        EXPECT_EQ(cipher.Decrypt(text), text);
    }
}

TEST(Cipher, CaesarGivesEveryUnitBack) {
    for (int step : {Caesar::DefaultStep, 1, -3, 40000}) {
        Caesar cipher(step);
        for (const auto& units : kTexts) {
            SCOPED_TRACE(::testing::Message() << "step " << step << ", " << units.size() << " units");
            std::string plain = Wtf8::FromUtf16(units);
            std::string secret = cipher.Encrypt(plain);
            std::u16string shifted = Wtf8::ToUtf16(secret);
            ASSERT_EQ(shifted.size(), units.size());
            for (size_t i = 0; i < units.size(); ++i)
                EXPECT_EQ(shifted[i], char16_t((units[i] + step) & 0xFFFF));
            EXPECT_EQ(cipher.Decrypt(secret), plain);
            EXPECT_EQ(Wtf8::ToUtf16(cipher.Decrypt(secret)), units);
        }
    }
}

TEST(Cipher, CaesarShiftsEveryUnitAndStoresLoneSurrogates) {
    Caesar cipher(7);
    EXPECT_EQ(cipher.Encrypt(""), "");
    EXPECT_EQ(cipher.Encrypt("{\"a\":1}"), "\xC2\x82)h)A8\xC2\x84");  // U+0082 ) h ) A 8 U+0084
    // U+D7FC + 7 is the lone high surrogate U+D803: kept as its own three bytes, not U+FFFD.
    std::string secret = cipher.Encrypt(Wtf8::FromUtf16(std::u16string{0xD7FC}));
    EXPECT_EQ(secret, "\xED\xA0\x83");
    EXPECT_EQ(secret.find("\xEF\xBF\xBD"), std::string::npos);
    // U+FFFC wraps to U+0003.
    EXPECT_EQ(cipher.Encrypt(Wtf8::FromUtf16(std::u16string{0xFFFC})), std::string("\x03"));
}

TEST(Cipher, Wtf8WritesPairsAsOneCharacter) {
    EXPECT_EQ(Wtf8::FromUtf16(u"\U0001F680"), "\xF0\x9F\x9A\x80");
    EXPECT_EQ(Wtf8::FromUtf16(std::u16string{0xDFFF}), "\xED\xBF\xBF");
    // Bytes no writer of ours makes (overlong, cut short, stray continuation) read as U+FFFD.
    EXPECT_EQ(Wtf8::ToUtf16("\xC0\x80"), (std::u16string{0xFFFD, 0xFFFD}));
    EXPECT_EQ(Wtf8::ToUtf16("a\xE2\x82"), (std::u16string{u'a', 0xFFFD, 0xFFFD}));
    EXPECT_EQ(Wtf8::ToUtf16("\x80z"), (std::u16string{0xFFFD, u'z'}));
}

}  // namespace
}  // namespace game
