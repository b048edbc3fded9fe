#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/Utf8Text.h"

namespace Engine {
namespace {

TEST(Utf8TextTest, MalformedSequencesAreFoundAndShownAsTheirBytes) {
    struct Case {
        std::string text;
        size_t firstInvalid;
        std::string escaped;
    };
    const std::vector<Case> cases = {
        {"plain", 5, "plain"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", 14, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
        {"\xff", 0, "\\xFF"},
        {"a\x80"
         "b",
         1, "a\\x80b"},                                   // a continuation byte with no lead
        {"\xc3", 0, "\\xC3"},                             // cut short at the end
        {"\xc3(", 0, "\\xC3("},                           // a lead byte without its continuation
        {"\xc0\xaf", 0, "\\xC0\\xAF"},                    // overlong '/'
        {"\xe0\x80\xaf", 0, "\\xE0\\x80\\xAF"},           // overlong '/' in three bytes
        {"\xed\xa0\x80", 0, "\\xED\\xA0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", 0, "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
        {"ok\xf5", 2, "ok\\xF5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8Text::FirstInvalid(c.text), c.firstInvalid) << c.escaped;
        EXPECT_EQ(Utf8Text::Escaped(c.text), c.escaped);
        // What it gives is always text a JSON writer takes.
        EXPECT_NO_THROW(nlohmann::json(Utf8Text::Escaped(c.text)).dump()) << c.escaped;
    }
}

TEST(Utf8TextTest, QuotingShowsQuotesControlsAndStrayBytes) {
    EXPECT_EQ(Utf8Text::Quoted("say \"hi\"\n\xff"), R"("say \"hi\"\n\xFF")");
    EXPECT_EQ(Utf8Text::Escaped("red\x1b[31m\t\xc3\xa9", true), "red\\x1B[31m\\x09\xc3\xa9");
}

}  // namespace
}  // namespace Engine
