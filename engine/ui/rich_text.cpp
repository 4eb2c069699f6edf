/*
 * Splits marked-up label text into runs of one style each in a single pass. Plain characters
 * gather in a pending buffer, which is flushed as a run whenever a tag changes the style. Each
 * opening tag pushes the style in force before it, and the matching closing tag restores it. Strip
 * reuses Parse, so it removes just the tags that Parse acts on.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

namespace engine {
namespace {

// Returns the digit's value, or -1 for anything else, which ParseColor uses to reject the whole
// colour.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Style {
    Color color;
    bool bold = false;
    bool italic = false;
    float sizeScale = 1.0f;
};

enum class TagKind { Color, Bold, Italic, Size };

}  // namespace

// Leaves out untouched on failure. Names are matched in lower case only, and one pair of double
// quotes around the value is accepted.
bool RichText::ParseColor(std::string_view s, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named names[] = {
        {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},       {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
    };
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    if (!s.empty() && s[0] == '#') {
        std::string_view h = s.substr(1);
        for (char c : h)
            if (Hex(c) < 0) return false;
        if (h.size() == 3) {
            // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 88 hex, 136/255.
            out = {Hex(h[0]) / 15.0f, Hex(h[1]) / 15.0f, Hex(h[2]) / 15.0f, 1.0f};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            auto byte = [&](size_t i) { return float(Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
            out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
            return true;
        }
        return false;
    }
    for (const Named& n : names)
        if (s == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color base, float baseSize) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> stack;  // the style before each open tag
    Style style{base};
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r{pending, style.color, style.bold, style.italic, style.sizeScale};
        // Joins neighbours of equal style, so a<b></b>b yields one run "ab" rather than two.
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold &&
            runs.back().italic == r.italic && runs.back().sizeScale == r.sizeScale)
            runs.back().text += pending;
        else
            runs.push_back(std::move(r));
        pending.clear();
    };
    auto close = [&](TagKind kind) {
        // Only the innermost open tag can be closed. In <b><i>x</b> the closing tag does not match
        // the italic on top, so it shows as text and both styles go on.
        if (stack.empty() || stack.back().first != kind) return false;
        flush();
        style = stack.back().second;
        stack.pop_back();
        return true;
    };
    auto open = [&](TagKind kind, Style next) {
        // The pending text belongs to the old style, so it must go out before the style changes.
        flush();
        stack.push_back({kind, style});
        style = next;
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        size_t end = text.find('>', i);
        // With no '>' ahead, no later tag can be complete either, so the rest is plain text.
        if (end == std::string_view::npos) {
            pending += text.substr(i);
            break;
        }
        std::string_view tag = text.substr(i + 1, end - i - 1);
        bool handled = false;
        if (tag == "b") {
            Style s = style;
            s.bold = true;
            open(TagKind::Bold, s);
            handled = true;
        } else if (tag == "i") {
            Style s = style;
            s.italic = true;
            open(TagKind::Italic, s);
            handled = true;
        } else if (tag == "/b") {
            handled = close(TagKind::Bold);
        } else if (tag == "/i") {
            handled = close(TagKind::Italic);
        } else if (tag == "/color") {
            handled = close(TagKind::Color);
        } else if (tag == "/size") {
            handled = close(TagKind::Size);
        } else if (tag.substr(0, 6) == "color=") {
            Color c;
            if (ParseColor(tag.substr(6), c)) {
                Style s = style;
                // The alpha is multiplied by the label's own, not by that of an enclosing colour
                // tag, so nested colours do not fade twice.
                s.color = {c.r, c.g, c.b, c.a * base.a};
                open(TagKind::Color, s);
                handled = true;
            }
        } else if (tag.substr(0, 5) == "size=") {
            std::string_view n = tag.substr(5);
            float v = 0;
            bool digits = !n.empty();
            for (char c : n) {
                // Only whole numbers pass; "1.5" or "-3" leaves the tag as text. The cast matters
                // because isdigit is undefined for negative char values, which UTF-8 bytes can be.
                if (!std::isdigit(static_cast<unsigned char>(c)))
                    digits = false;
                else
                    v = v * 10 + float(c - '0');
            }
            if (digits && v > 0 && baseSize > 0) {
                Style s = style;
                // Relative to the label's size, not the enclosing tag: at baseSize 14, size=28
                // gives 2, and a size=7 nested in it gives 0.5.
                s.sizeScale = v / baseSize;
                open(TagKind::Size, s);
                handled = true;
            }
        }
        if (handled) {
            i = end + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it, so in "<
            // <b>x</b>" the bold tag is still found.
            pending += '<';
            ++i;
        }
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Neither the colour nor the sizes affect the text, so any base colour serves here.
    for (auto& r : Parse(text, Color::White())) out += r.text;
    return out;
}

}  // namespace engine
