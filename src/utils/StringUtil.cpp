/*
 * Filters, compares, shuffles and draws characters of UTF-8 text. Operations on given text decode
 * it to one code point per element, work on that, and encode the result, so bytes of one character
 * stay together. Random order comes from the shared shuffle, while random letter strings also draw
 * each letter from the engine's generator and work on a letter table that lives for the whole run.
 */
#include "src/utils/StringUtil.h"

#include <algorithm>
#include <array>
#include <locale>

#include "engine/platform/Random.h"
#include "src/utils/Extensions.h"

namespace Tilvane::Utils {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes that follow a lead byte; 4 marks a byte that cannot start a character.
size_t ContinuationCount(unsigned char lead) {
    // The count of leading one bits gives the length: 110xxxxx starts a two-byte character,
    // 1110xxxx three, 11110xxx four. A stray continuation byte, 10xxxxxx, falls through to 4.
    if (lead < 0x80) return 0;
    if ((lead >> 5) == 0x6) return 1;
    if ((lead >> 4) == 0xE) return 2;
    if ((lead >> 3) == 0x1E) return 3;
    return 4;
}

std::u32string Decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const size_t extra = ContinuationCount(lead);
        // Also catches a character cut off by the end of the text, so the loop below can read its
        // continuation bytes without a bounds check.
        if (extra == 4 || i + extra >= s.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For bytes C3 A9, C3 & 1F leaves 3, and
        // adding the low six bits of A9 below gives 0xE9.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + k]);
            if ((cont & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        // Four-byte forms can carry values above the last Unicode code point, 0x10FFFF, so those
        // are refused here.
        if (!ok || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so a valid character starting right after it is still
            // read. One broken sequence may therefore yield several replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The reverse of Decode for one code point: the limits 0x80, 0x800 and 0x10000 are where seven,
// eleven and sixteen payload bits stop being enough.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) Append(out, cp);
    return out;
}

bool IsLetter(char32_t cp) {
    if (cp < 0x80) return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    // Letters beyond ASCII are classified by the UTF-8 locale where the system has one.
    static const std::locale utf8 = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (...) {
            // Constructing a locale by name throws when the system lacks it; the classic locale
            // keeps the function working there. The choice is made once, on the first non-ASCII
            // character.
            return std::locale::classic();
        }
    }();
    // A wchar_t narrower than four bytes cannot hold every code point, so on such platforms only
    // ASCII letters count.
    if (sizeof(wchar_t) < 4 || cp == kReplacement) return false;
    return std::isalpha(static_cast<wchar_t>(cp), utf8);
}

// The shared set of capital letters that every random string draws from.
std::array<char, 26>& SharedLetters() {
    static std::array<char, 26> letters = [] {
        std::array<char, 26> a{};
        for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<char>('A' + i);
        return a;
    }();
    return letters;
}

}  // namespace

std::string StringUtil::GetLetterString(std::string_view str) {
    std::u32string letters;
    for (char32_t cp : Decode(str))
        if (IsLetter(cp)) letters.push_back(cp);
    return Encode(letters);
}

std::string StringUtil::GetMissingCharAsString(std::string_view verifyingString,
                                               std::string_view intersactString) {
    std::u32string working = Decode(verifyingString);
    std::u32string missing;
    for (char32_t cp : Decode(intersactString)) {
        if (working.find(cp) != std::u32string::npos)
            std::replace(working.begin(), working.end(), cp, U'?');
        else
            missing.push_back(cp);
    }
    return Encode(missing);
}

std::string StringUtil::Shuffle(std::string_view str) {
    std::u32string chars = Decode(str);
    Extensions::Shuffle(chars);
    return Encode(chars);
}

std::string StringUtil::GetRandomCharacterString(int stringLength) {
    std::array<char, 26>& letters = SharedLetters();
    Extensions::Shuffle(letters);
    std::string out;
    // Each position draws on its own, so letters can repeat and the length may exceed 26.
    for (int i = 0; i < stringLength; ++i)
        out.push_back(
            letters[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(letters.size())))]);
    return out;
}

std::vector<std::string> StringUtil::GetRandomCharactersFromString(std::string_view str, int noOfCharacters) {
    std::u32string chars = Decode(str);
    Extensions::Shuffle(chars);
    std::vector<std::string> out;
    // A count below 1 is handled before the cast, which would turn a negative number into a huge
    // size. Taking the front of a shuffled list means no position of the text is drawn twice.
    const size_t count = noOfCharacters < 1 ? 0 : std::min(chars.size(), static_cast<size_t>(noOfCharacters));
    for (size_t i = 0; i < count; ++i) {
        out.emplace_back();
        Append(out.back(), chars[i]);
    }
    return out;
}

}  // namespace Tilvane::Utils
