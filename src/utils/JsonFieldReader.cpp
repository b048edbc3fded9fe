/*
 * Reads optional, typed fields from one JSON object into variables the caller has already set to
 * defaults. Each typed reader goes through Find, leaves its output untouched when the field is
 * absent or refused, and reports a refusal through Fail. Reading carries on after a fault, so the
 * caller has to look at the shared error text at the end.
 */
#include "src/utils/JsonFieldReader.h"

#include <climits>
#include <cmath>
#include <limits>

namespace Tilvane::Utils {

using Json = nlohmann::ordered_json;

const Json* JsonFieldReader::Find(const std::string& key) const {
    auto it = object_.find(key);
    return it == object_.end() || it->is_null() ? nullptr : &*it;
}

void JsonFieldReader::Fail(const std::string& key, const std::string& what) {
    // Readers given the same error string share this rule, so the text names the earliest fault
    // and later ones do not overwrite it.
    if (error_.empty()) error_ = Path(key) + " " + what;
}

void JsonFieldReader::Bool(const std::string& key, bool& out) {
    if (const Json* v = Find(key)) {
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Fail(key, "must be true or false");
    }
}

void JsonFieldReader::Int(const std::string& key, int32_t& out) {
    if (const Json* v = Find(key)) {
        // The range is checked in 64 bits before narrowing, so 2147483648 is refused instead of
        // wrapping. A value written as 3.0 is refused too, because the parser stores it as
        // floating point.
        if (v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX)
            out = static_cast<int32_t>(v->get<int64_t>());
        else
            Fail(key, "must be a whole number");
    }
}

void JsonFieldReader::Float(const std::string& key, float& out) {
    if (const Json* v = Find(key)) {
        // Converting a double beyond the float range is undefined; such a value is a fault of the file.
        if (v->is_number() && std::fabs(v->get<double>()) <= std::numeric_limits<float>::max())
            out = static_cast<float>(v->get<double>());
        else
            Fail(key, "must be a number");
    }
}

void JsonFieldReader::String(const std::string& key, std::string& out) {
    if (const Json* v = Find(key)) {
        if (v->is_string())
            out = v->get<std::string>();
        else
            Fail(key, "must be a text");
    }
}

}  // namespace Tilvane::Utils
