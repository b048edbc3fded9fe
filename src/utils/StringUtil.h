#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tilvane::Utils {

/// Small string operations. Strings are UTF-8 and every operation works on whole characters (code points),
/// so a shuffle or a selection never splits a multi-byte character; malformed bytes count as U+FFFD.
class StringUtil {
public:
    /// The letters of `str`, in order; other characters dropped.
    static std::string GetLetterString(std::string_view str);
    /// The characters of `intersactString` that `verifyingString` lacks: each character found in a working
    /// copy of `verifyingString` has all its occurrences there replaced by '?', so a character repeated in
    /// `intersactString` is matched once and reported for its later occurrences.
    static std::string GetMissingCharAsString(std::string_view verifyingString,
                                              std::string_view intersactString);
    /// The characters of `str` in shuffled order.
    static std::string Shuffle(std::string_view str);
    /// `stringLength` capital letters, each drawn uniformly from the shared set A to Z (which is shuffled in
    /// place first); empty for a length below 1.
    static std::string GetRandomCharacterString(int stringLength);
    /// `noOfCharacters` characters of `str` in random order (at most as many as `str` has).
    static std::vector<std::string> GetRandomCharactersFromString(std::string_view str, int noOfCharacters);
};

}  // namespace Tilvane::Utils
