/*
 * Copies the text in one pass, tracking whether it is inside a string, so that digits in a name or
 * message are never taken for a number.
 */
#include "game/persistence/record_text.h"

#include <cmath>
#include <cstdlib>

namespace game {
namespace {

bool NumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

std::string PrepareRecordText(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (inString) {
            out += c;
            // The escaped character is copied together with its backslash, so an escaped quote
            // does not end the string.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            ++i;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            // Takes the whole run of number characters, so a malformed 1-2 stays one token and
            // goes on unchanged for the JSON parser to refuse.
            size_t end = i;
            while (end < text.size() && NumberChar(text[end])) ++end;
            std::string token = text.substr(i, end - i);
            // strtod gives infinity for 1e400, which becomes null, while 1e-400 underflows to a
            // finite value and keeps its text.
            double value = std::strtod(token.c_str(), nullptr);
            out += std::isfinite(value) ? token : std::string("null");
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace game
