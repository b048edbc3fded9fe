/*
 * Turns one script line into a command name and unquoted arguments, then converts those arguments
 * on request. Parse first checks the whole line for encoding and control characters, then cuts it
 * into words from left to right, and treats the first word as the name. Number, Integer and
 * Boolean fetch their argument through Text, so a missing argument is reported the same way by all
 * of them. Parse reports trouble through its status and error string, while the accessors throw.
 */
#include "engine/backend/headless/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/Utf8Text.h"

namespace Engine {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Quotes a value for an error message so that odd characters stay visible.
std::string Shown(const std::string& value) { return Utf8Text::Quoted(value); }

}  // namespace

// A name has 1 to 64 characters. The emptiness test comes first because name[0] is read right
// after it.
bool ScriptCommand::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name[0] < 'a' || name[0] > 'z') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

ScriptCommand::ParseStatus ScriptCommand::Parse(std::string_view line, ScriptCommand& out,
                                                std::string& error) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A script is text: a stray byte would otherwise surface deep inside a handler or its answer.
    if (size_t bad = Utf8Text::FirstInvalid(line); bad < line.size()) {
        // The column is a 1-based byte count, so a multi-byte character before the bad byte
        // advances it by more than one.
        error = "the line is not UTF-8 text: byte " + Utf8Text::Escaped(line.substr(bad, 1)) + " at column " +
                std::to_string(bad + 1);
        return ParseStatus::Malformed;
    }
    for (char c : line) {
        // Where char is signed, bytes of multi-byte characters are negative and would pass for
        // control characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7f) {
            error = "control character in line";
            return ParseStatus::Malformed;
        }
    }
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            size_t end = i + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            // An escape advances by two, so a backslash at the very end can carry the index past
            // the size; hence >= rather than ==.
            if (end >= line.size()) {
                error = "unterminated quoted argument";
                return ParseStatus::Malformed;
            }
            ++end;
            // Refuses input such as "a"b, which would otherwise split silently into two arguments.
            if (end < line.size() && !IsSpace(line[end])) {
                error = "quoted argument must be followed by a space";
                return ParseStatus::Malformed;
            }
            // With exceptions switched off, bad JSON yields a discarded value, which fails the
            // string test below. That also catches a raw tab between the quotes, which JSON
            // accepts only as \t.
            auto parsed = nlohmann::json::parse(line.substr(i, end - i), nullptr, false);
            if (!parsed.is_string()) {
                error = "malformed quoted argument " + std::string(line.substr(i, end - i));
                return ParseStatus::Malformed;
            }
            words.push_back(parsed.get<std::string>());
            i = end;
            continue;
        }
        // In a bare word, quotes and '#' are ordinary characters: a#b stays one argument.
        size_t end = i;
        while (end < line.size() && !IsSpace(line[end])) ++end;
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    if (words.empty()) return ParseStatus::Blank;
    if (!IsValidName(words[0])) {
        error = "malformed command name " + Shown(words[0]);
        return ParseStatus::Malformed;
    }
    std::string name = std::move(words[0]);
    words.erase(words.begin());
    // The only write to out, so a blank or malformed line leaves the caller's object as it was.
    out = ScriptCommand(std::move(name), std::move(words));
    return ParseStatus::Command;
}

const std::string& ScriptCommand::Text(size_t index) const {
    // Indexes count from 0 but the message counts from 1: Text(1) on a command with one argument
    // reports "missing argument 2".
    if (index >= args_.size()) throw CommandError::Argument("missing argument " + std::to_string(index + 1));
    return args_[index];
}

double ScriptCommand::Number(size_t index, std::string_view what) const {
    const std::string& text = Text(index);
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    // Requiring end == last refuses trailing text such as "12px", and the finite test refuses
    // "inf" and "nan", which from_chars accepts.
    if (text.empty() || ec != std::errc() || end != last || !std::isfinite(value))
        throw CommandError::Argument(std::string(what) + " must be a number, not " + Shown(text));
    return value;
}

int64_t ScriptCommand::Integer(size_t index, std::string_view what, int64_t min, int64_t max) const {
    const std::string& text = Text(index);
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // An overflowing number still counts as digits, so it gets the range message below and not
    // "must be an integer". "1.5" fails here, because parsing stops at the point.
    bool digits = !text.empty() && end == last && ec != std::errc::invalid_argument;
    if (!digits) throw CommandError::Argument(std::string(what) + " must be an integer, not " + Shown(text));
    // On overflow from_chars leaves value at 0, which could lie inside the range, so the error
    // code has to be tested as well.
    if (ec == std::errc::result_out_of_range || value < min || value > max)
        throw CommandError::Argument(std::string(what) + " must be between " + std::to_string(min) + " and " +
                                     std::to_string(max) + ", not " + Shown(text));
    return value;
}

bool ScriptCommand::Boolean(size_t index, std::string_view what) const {
    const std::string& text = Text(index);
    if (text == "true") return true;
    if (text == "false") return false;
    throw CommandError::Argument(std::string(what) + " must be true or false, not " + Shown(text));
}

}  // namespace Engine
