#pragma once
#include <iconv.h>

#include <cstring>
#include <optional>
#include <string>

namespace Tilvane::Testing {

/// The code points of UTF-8 text, decoded by the C library (independently of the game's own checks);
/// nullopt for text that is not valid UTF-8.
inline std::optional<std::u32string> DecodeUtf8(const std::string& text) {
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    std::string in = text;
    std::string out(in.size() * 4, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    size_t inLeft = in.size(), outLeft = out.size();
    const bool ok = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!ok || inLeft != 0) return std::nullopt;
    std::u32string decoded((out.size() - outLeft) / 4, U'\0');
    std::memcpy(decoded.data(), out.data(), decoded.size() * 4);
    return decoded;
}

}  // namespace Tilvane::Testing
