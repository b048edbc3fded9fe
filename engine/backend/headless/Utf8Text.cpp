#include "engine/backend/headless/Utf8Text.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// The length of the well-formed sequence at `i`, or 0 when the byte there does not start one.
size_t SequenceAt(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

size_t Utf8Text::FirstInvalid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        if (length == 0) return i;
        i += length;
    }
    return text.size();
}

std::string Utf8Text::Escaped(std::string_view text, bool controls) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceAt(text, i);
        const auto first = static_cast<unsigned char>(text[i]);
        const bool control = controls && (first < 0x20 || first == 0x7F);
        if (length > 0 && !control) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        const auto b = static_cast<unsigned char>(text[i++]);
        out += "\\x";
        out += Hex[b >> 4];
        out += Hex[b & 0xF];
    }
    return out;
}

std::string Utf8Text::Quoted(std::string_view value) {
    // JSON's escapes for the text, \xHH for the bytes between: a typed backslash reads "\\", a stray byte
    // "\xFF", so the two cannot be confused.
    std::string out = "\"";
    for (size_t i = 0; i < value.size();) {
        size_t end = i;
        while (end < value.size() && SequenceAt(value, end) > 0) end += SequenceAt(value, end);
        const std::string text = nlohmann::json(std::string(value.substr(i, end - i))).dump();
        out.append(text, 1, text.size() - 2);
        if (end < value.size()) out += Escaped(value.substr(end, 1));
        i = end + 1;
    }
    return out + "\"";
}

}  // namespace Engine
