/*
 * Checks the enum helpers on a small enum: listing values and names, naming one value and parsing
 * a name back. The EnumTraits specialization supplies the pairs of value and name for it.
 */
#include <gtest/gtest.h>

#include "src/utils/EnumUtils.h"

namespace {

// The numbers are out of order on purpose of the listing test: sorting by value would put Pear
// first.
enum class Fruit { Apple = 3, Pear = 1, Plum = 7 };

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a scope
// enclosing its template, and before its first use.
template <>
struct Tilvane::Utils::EnumTraits<Fruit> {
    static constexpr std::array entries{std::pair{Fruit::Apple, std::string_view("Apple")},
                                        std::pair{Fruit::Pear, std::string_view("Pear")},
                                        std::pair{Fruit::Plum, std::string_view("Plum")}};
};

namespace {

using Tilvane::Utils::EnumUtils;

TEST(EnumUtilsTest, ListsValuesAndNamesInDeclarationOrder) {
    // Being constexpr, the call must also work at compile time.
    constexpr auto values = EnumUtils::GetValues<Fruit>();
    static_assert(values.size() == 3);
    EXPECT_EQ(values[0], Fruit::Apple);
    EXPECT_EQ(values[2], Fruit::Plum);
    EXPECT_EQ(EnumUtils::GetValuesAsList<Fruit>(),
              (std::vector<Fruit>{Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    EXPECT_EQ(EnumUtils::GetValuesAsStringArray<Fruit>(),
              (std::vector<std::string>{"Apple", "Pear", "Plum"}));
}

TEST(EnumUtilsTest, NamesAndParsesSingleValues) {
    EXPECT_EQ(EnumUtils::GetName(Fruit::Pear), "Pear");
    // A value with no entry has an empty name.
    EXPECT_EQ(EnumUtils::GetName(static_cast<Fruit>(99)), "");
    EXPECT_EQ(EnumUtils::Parse<Fruit>("Plum"), Fruit::Plum);
    // Parsing is case-sensitive, and an unknown name gives no value.
    EXPECT_FALSE(EnumUtils::Parse<Fruit>("plum").has_value());
}

}  // namespace
