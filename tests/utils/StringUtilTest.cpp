/*
 * Checks string helpers that compare, filter, shuffle and pick characters. The inputs mix ASCII
 * with multi-byte UTF-8, because the helpers must work on whole characters rather than bytes, and
 * must still return a result for malformed text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "src/utils/StringUtil.h"

namespace {

using Tilvane::Utils::StringUtil;

TEST(StringUtilTest, MissingCharactersFollowTheMatchOnceRule) {
    struct Case {
        const char* verifying;
        const char* intersact;
        const char* missing;
    };
    // The result lists characters of the second string that found no match in the first, in order.
    // For "apple" and "plum", p and l match, which leaves "um".
    const Case cases[] = {
        {"apple", "pale", ""},
        {"apple", "plum", "um"},
        // The first 'p' matches and blanks both of verifying's; the second is then reported.
        {"apple", "ppa", "p"},
        {"abc", "aaa", "aa"},
        {"", "xy", "xy"},
        {"xy", "", ""},
        {"héllo", "éé", "é"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::GetMissingCharAsString(c.verifying, c.intersact), c.missing)
            << c.verifying << " / " << c.intersact;
}

TEST(StringUtilTest, LetterStringKeepsLettersInOrder) {
    EXPECT_EQ(StringUtil::GetLetterString("a1-b c!D"), "abcD");
    EXPECT_EQ(StringUtil::GetLetterString("12 34"), "");
    // Letters outside ASCII count too, so a byte-wise ASCII test would fail here.
    EXPECT_EQ(StringUtil::GetLetterString("Grüße, Жук 3!"), "GrüßeЖук");
}

TEST(StringUtilTest, ShuffleKeepsMultiByteCharactersWhole) {
    const std::string word = "zürich€";
    for (int round = 0; round < 20; ++round) {
        std::string shuffled = StringUtil::Shuffle(word);
        // size() counts bytes: ü takes two and € three, so the word has 10 bytes. Finding each
        // sequence intact shows that its bytes were moved together.
        ASSERT_EQ(shuffled.size(), word.size());
        EXPECT_NE(shuffled.find("ü"), std::string::npos) << shuffled;
        EXPECT_NE(shuffled.find("€"), std::string::npos) << shuffled;
    }
    EXPECT_EQ(StringUtil::Shuffle(""), "");
}

TEST(StringUtilTest, RandomCharacterStringIsCapitalLetters) {
    const std::string s = StringUtil::GetRandomCharacterString(40);
    ASSERT_EQ(s.size(), 40u);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << s;
    EXPECT_EQ(StringUtil::GetRandomCharacterString(0), "");
    EXPECT_EQ(StringUtil::GetRandomCharacterString(-3), "");
}

TEST(StringUtilTest, RandomCharactersComeFromTheString) {
    const std::vector<std::string> picked = StringUtil::GetRandomCharactersFromString("aβc", 2);
    ASSERT_EQ(picked.size(), 2u);
    // Picks do not reuse a position, and the three source characters differ, so the two picks must
    // differ.
    EXPECT_NE(picked[0], picked[1]);
    for (const std::string& c : picked) EXPECT_TRUE(c == "a" || c == "β" || c == "c") << c;
    EXPECT_EQ(StringUtil::GetRandomCharactersFromString("ab", 5).size(), 2u);
    EXPECT_TRUE(StringUtil::GetRandomCharactersFromString("ab", -1).empty());
}

TEST(StringUtilTest, MalformedBytesDoNotBreakTheOperations) {
    const std::string broken = "a\xC3";  // a lead byte without its continuation
    EXPECT_EQ(StringUtil::GetLetterString(broken), "a");
    // The byte FF is never valid in UTF-8; the expected size is that of the three-byte replacement
    // character, so one byte in gives three out.
    EXPECT_EQ(StringUtil::Shuffle("\xFF").size(), std::string("\xEF\xBF\xBD").size());
}

}  // namespace
