#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Checks of outside text (script lines, command-line words, file names) before it reaches a JSON
/// answer, which holds only valid UTF-8.
class Utf8Text {
public:
    /// The offset of the first byte that does not start a well-formed UTF-8 sequence (overlong forms,
    /// surrogates and code points above U+10FFFF count as malformed); `text.size()` when all is valid.
    static size_t FirstInvalid(std::string_view text);
    static bool IsValid(std::string_view text) { return FirstInvalid(text) == text.size(); }
    /// `text` with every byte of a malformed sequence written as \xHH, so that a message shows the bytes
    /// that were there rather than a replacement character; with `controls`, control characters too (a
    /// plain-text line for a terminal).
    static std::string Escaped(std::string_view text, bool controls = false);
    /// `value` in double quotes with JSON's escapes for quotes, backslashes and control characters and
    /// \xHH for malformed bytes: how a message shows a value it refuses.
    static std::string Quoted(std::string_view value);
};

}  // namespace Engine
