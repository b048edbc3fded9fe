#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tilvane::Utils {

/// What EnumUtils knows of an enumeration. C++ cannot list an enumeration's values by itself, so an
/// enumeration opts in by specialising this with its values and names in declaration order:
///
///     template <> struct Tilvane::Utils::EnumTraits<GameMode> {
///         static constexpr std::array entries{std::pair{GameMode::Tutorial, std::string_view("Tutorial")},
///         ...};
///     };
template <class E>
struct EnumTraits;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumTraits<E>::entries;
};

/// All values of an opted-in enumeration (see EnumTraits), as a sequence, a list or their names, plus the
/// name of one value and the value of a name.
class EnumUtils {
public:
    template <ListedEnum E>
    static constexpr auto GetValues() {
        constexpr auto& entries = EnumTraits<E>::entries;
        std::array<E, entries.size()> values{};
        for (size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].first;
        return values;
    }

    template <ListedEnum E>
    static std::vector<E> GetValuesAsList() {
        const auto values = GetValues<E>();
        return std::vector<E>(values.begin(), values.end());
    }

    template <ListedEnum E>
    static std::vector<std::string> GetValuesAsStringArray() {
        std::vector<std::string> names;
        for (const auto& entry : EnumTraits<E>::entries) names.emplace_back(entry.second);
        return names;
    }

    /// The name of a value; empty for a value the enumeration does not list.
    template <ListedEnum E>
    static std::string_view GetName(E value) {
        for (const auto& entry : EnumTraits<E>::entries)
            if (entry.first == value) return entry.second;
        return {};
    }

    /// The value of a name (exact spelling); none for an unknown name.
    template <ListedEnum E>
    static std::optional<E> Parse(std::string_view name) {
        for (const auto& entry : EnumTraits<E>::entries)
            if (entry.second == name) return entry.first;
        return std::nullopt;
    }
};

}  // namespace Tilvane::Utils
