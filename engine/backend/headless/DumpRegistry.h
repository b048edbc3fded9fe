#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The fields of the `dump` command: each a name and a provider that reports the field's current value.
/// The engine adds `time`; the game adds its own state. Fields appear in the order they were added.
class DumpRegistry {
public:
    using Provider = std::function<nlohmann::ordered_json()>;

    /// False (and no change) when the field already exists, the name is empty or the provider is empty.
    bool Add(const std::string& field, Provider provider);
    bool Remove(const std::string& field);
    bool Contains(const std::string& field) const;
    std::vector<std::string> Fields() const;

    /// Every field, in order.
    nlohmann::ordered_json Build() const;
    /// Only the named fields, in the order asked; nullopt with `error` naming the first unknown field.
    std::optional<nlohmann::ordered_json> Build(const std::vector<std::string>& fields,
                                                std::string& error) const;

private:
    struct Entry {
        std::string field;
        Provider provider;
    };
    const Entry* Find(const std::string& field) const;
    std::vector<Entry> entries_;
};

}  // namespace Engine
