/*
 * Converts between bytes and UTF-16 units without throwing on bad input. Decoding checks each
 * sequence in full and replaces what it cannot accept; encoding joins surrogate pairs and writes a
 * lone surrogate like any other three-byte value. Because both directions accept lone surrogates,
 * text cut in the middle of a pair can be stored and read back unchanged.
 */
#include "game/persistence/wtf8.h"

#include <cstdint>

namespace game::Wtf8 {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Picks the shortest form for the value, which the decoder relies on, as it rejects longer ones.
void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string out;
    // Enough for the whole result: four bytes give at most two units, and a rejected byte gives
    // one.
    out.reserve(bytes.size());
    size_t i = 0;
    const size_t n = bytes.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        uint32_t cp = 0;
        size_t length = 0;
        uint32_t minimum = 0;
        if (c < 0x80) {
            cp = c, length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            cp = c & 0x1F, length = 2, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            cp = c & 0x0F, length = 3, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            cp = c & 0x07, length = 4, minimum = 0x10000;
        }
        // Length stays 0 for a byte that cannot start a sequence; the second test stops a cut-off
        // sequence from reading past the end.
        bool valid = length > 0 && i + length <= n;
        for (size_t k = 1; valid && k < length; ++k) {
            if (!IsContinuation(byte(i + k)))
                valid = false;
            else
                cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        // Rejects overlong forms, such as E0 80 80, which decodes to 0, and values past the
        // Unicode limit, such as F4 90 80 80, which gives 0x110000.
        if (valid && (cp < minimum || cp > 0x10FFFF)) valid = false;
        if (!valid) {
            out += char16_t(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken one is kept; a
            // trailing E2 82 gives two replacements.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // For U+1F600 the remainder is 0xF600, whose top bits give D83D and low ten bits DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);  // lone surrogates included
        }
        i += length;
    }
    return out;
}

std::string FromUtf16(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (IsHigh(u) && i + 1 < units.size() && IsLow(units[i + 1])) {
            uint32_t cp = 0x10000 + ((uint32_t(u) - 0xD800) << 10) + (uint32_t(units[i + 1]) - 0xDC00);
            Append(out, cp);
            ++i;
        } else {
            // A lone D800 is written as ED A0 80, which ToUtf16 turns back into D800.
            Append(out, u);
        }
    }
    return out;
}

}  // namespace game::Wtf8
