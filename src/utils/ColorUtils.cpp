/*
 * Turns a colour text into a colour with four float channels from 0 to 1. A leading '#' sends the
 * rest to the hex parser; other text is looked up in a table of names. Both paths end in the same
 * conversion from byte channels, and text that fits neither gives no colour.
 */
#include "src/utils/ColorUtils.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace Tilvane::Utils {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The names HTML-style parsers of game platforms commonly accept.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},
}};

// Gives -1 for a character that is no hex digit, which ParseHex takes as a failure of the whole
// text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Engine::Color FromBytes(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Engine::Color> ParseHex(std::string_view digits) {
    std::array<int, 8> v{};
    // Eight digits is the longest accepted form, so the length check below must come before the
    // loop, or a longer text would write past the end of this array.
    if (digits.size() > v.size()) return std::nullopt;
    for (size_t i = 0; i < digits.size(); ++i)
        if ((v[i] = HexDigit(digits[i])) < 0) return std::nullopt;
    switch (digits.size()) {
        case 3:  // each digit stands for a doubled pair: "#F80" is "#FF8800"
            // Multiplying by 17 repeats the digit, as d * 16 + d: in "F80" the digits 15, 8 and 0
            // become 255, 136 and 0. Alpha is opaque when no digit gives it.
            return FromBytes(v[0] * 17, v[1] * 17, v[2] * 17, 255);
        case 4:
            return FromBytes(v[0] * 17, v[1] * 17, v[2] * 17, v[3] * 17);
        case 6:
            return FromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], 255);
        case 8:
            return FromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], v[6] * 16 + v[7]);
        default:
            // Reached for lengths 0, 1, 2, 5 and 7, so a lone "#" gives no colour.
            return std::nullopt;
    }
}

}  // namespace

std::optional<Engine::Color> ColorUtils::GetColorFromHexa(std::string_view hexa) {
    if (hexa.empty()) return std::nullopt;
    if (hexa.front() == '#') return ParseHex(hexa.substr(1));
    std::string lower(hexa);
    // The table holds lower-case names, so the copy is lowered to match. The cast to unsigned char
    // is needed because tolower is undefined for negative values, which a plain char may hold for
    // non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : kNamedColors)
        if (named.name == lower)
            return FromBytes(named.rgba >> 24, (named.rgba >> 16) & 0xFF, (named.rgba >> 8) & 0xFF,
                             named.rgba & 0xFF);
    return std::nullopt;
}

}  // namespace Tilvane::Utils
