#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Tilvane::Utils {

/// Reads the fields of one JSON object of a settings asset into a record. An absent or null field keeps the
/// record's value; a field of the wrong type is refused and the first such fault is kept in `error`, with
/// the field's path ("classicModeSettings.blockSize must be a number").
class JsonFieldReader {
public:
    JsonFieldReader(const nlohmann::ordered_json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    /// The field, or null when it is absent or null.
    const nlohmann::ordered_json* Find(const std::string& key) const;
    /// Keeps `what` about the field unless a fault is kept already.
    void Fail(const std::string& key, const std::string& what);

    void Bool(const std::string& key, bool& out);
    void Int(const std::string& key, int32_t& out);
    /// Any JSON number within the float range.
    void Float(const std::string& key, float& out);
    void String(const std::string& key, std::string& out);

private:
    const nlohmann::ordered_json& object_;
    std::string path_;
    std::string& error_;
};

}  // namespace Tilvane::Utils
