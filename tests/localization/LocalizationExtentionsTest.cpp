/*
 * Checks how placeholders in a text are filled, first on plain strings and then through the
 * setters, which look a tag up and write the result to a label. The string functions need no
 * manager. The setter test writes language files and starts one first, since the setters take
 * their texts from the current language.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/localization/LocalizationExtentions.h"
#include "tests/localization/LocalizationFixture.h"

namespace Tilvane::Localization {
namespace {

TEST(LocalizationExtentionsTest, OnlyTheLiteralPlaceholdersAreFilledAndEveryOtherBraceStaysAsWritten) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Doubled braces are no escape: in "{{0}}" just the inner "{0}" is replaced, which gives
    // "{A}". A number without a value, such as "{2}", stays too.
    const Case cases[] = {
        {"Day {0}", "Day A"},
        {"{1} of {0}", "B of A"},
        {"{0}{0}{1}", "AAB"},
        {"{{0}}", "{A}"},
        {"{2} {} { 0} {0 {-1} {x}", "{2} {} { 0} {0 {-1} {x}"},
        {"ends with {0", "ends with {0"},
        {"}{", "}{"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationExtentions::Format(c.format, "A", "B"), c.expected) << c.format;
    // A value is put in as it is, never read as a format itself.
    EXPECT_EQ(LocalizationExtentions::Format("{0} and {1}", "{1}", "{0}"), "{1} and {0}");
    // With one value "{1}" has nothing to take and is shown as written.
    EXPECT_EQ(LocalizationExtentions::Format("{0}/{1}", "3"), "3/{1}");
}

TEST(LocalizationExtentionsTest, AnEmptyValueCountsAsMissingAndASingleValueFillsTheFirstPlace) {
    struct Case {
        const char* value1;
        const char* value2;
        const char* expected;
    };
    // When the first value is empty the second moves up, so "" and "5" give "5 of {1}" and not
    // "{0} of 5".
    const Case cases[] = {
        {"3", "7", "3 of 7"},
        {"3", "", "3 of {1}"},
        {"", "5", "5 of {1}"},
        {"", "", "{0} of {1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationExtentions::FormatTwo("{0} of {1}", c.value1, c.value2), c.expected)
            << c.value1 << "|" << c.value2;
}

class LocalizationSetterTest : public Testing::LocalizationFixture {};

TEST_F(LocalizationSetterTest, TheSettersAlwaysWriteAndAMissingTagLeavesAnEmptyLabel) {
    UseLanguages(ThreeLanguages());
    StartManager();
    auto* label = scene.CreateObject("Label", nullptr, true)->AddComponent<Engine::Text>();
    label->SetText("authored");
    LocalizationExtentions::SetTextWithTag(label, "txtHello");
    EXPECT_EQ(label->GetText(), "Hello");
    LocalizationExtentions::SetFormattedTextWithTag(label, "txtDay_FR", 12);
    EXPECT_EQ(label->GetText(), "Day 12");
    // The empty first value is skipped and "5" takes its place in "Day {0}".
    LocalizationExtentions::SetFormattedTextWithTag(label, "txtDay_FR", "", "5");
    EXPECT_EQ(label->GetText(), "Day 5");
    // The lookup finds nothing, and that empty text overwrites "Day 5".
    LocalizationExtentions::SetTextWithTag(label, "txtNotInTheFile");
    EXPECT_EQ(label->GetText(), "");
    // A null label must be accepted; the test passes if the call simply returns.
    LocalizationExtentions::SetTextWithTag(nullptr, "txtHello");
}

}  // namespace
}  // namespace Tilvane::Localization
