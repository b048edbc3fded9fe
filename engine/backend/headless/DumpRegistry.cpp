/*
 * Keeps named providers in a vector and calls them only when a dump is built, so values are those
 * of that moment. The vector's order is the order of a full dump, and Find searches it linearly
 * for the other methods.
 */
#include "engine/backend/headless/DumpRegistry.h"

#include <algorithm>

namespace Engine {

// The pointer refers into the vector, so it holds only until a field is added or removed.
const DumpRegistry::Entry* DumpRegistry::Find(const std::string& field) const {
    for (const auto& e : entries_)
        if (e.field == field) return &e;
    return nullptr;
}

bool DumpRegistry::Add(const std::string& field, Provider provider) {
    if (field.empty() || !provider || Find(field)) return false;
    entries_.push_back({field, std::move(provider)});
    return true;
}

bool DumpRegistry::Remove(const std::string& field) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.field == field; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

bool DumpRegistry::Contains(const std::string& field) const { return Find(field) != nullptr; }

std::vector<std::string> DumpRegistry::Fields() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) out.push_back(e.field);
    return out;
}

nlohmann::ordered_json DumpRegistry::Build() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& e : entries_) out[e.field] = e.provider();
    return out;
}

// An empty list gives an empty object, not all fields. A name listed twice calls its provider
// twice but appears once, at its first place, with the later value.
std::optional<nlohmann::ordered_json> DumpRegistry::Build(const std::vector<std::string>& fields,
                                                          std::string& error) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& field : fields) {
        const Entry* e = Find(field);
        if (!e) {
            // The fields gathered so far are dropped, so the caller gets a whole answer or none;
            // on success `error` is left untouched.
            error = "unknown dump field \"" + field + "\"";
            return std::nullopt;
        }
        out[field] = e->provider();
    }
    return out;
}

}  // namespace Engine
