/*
 * Converts single JSON values to C++ values, answering an empty string or a description of the
 * fault. Numbers pass through ReadFinite and number arrays through ReadNumbers, so vectors and
 * colours share the limits of plain floats. Apart from the sprite overload, the readers here write
 * their output only on success, so a caller's default survives a fault.
 */
#include "engine/scenefile/FieldCodec.h"

#include <cmath>

namespace Engine::FieldCodec {

namespace {

std::string Found(const SceneJson& value) { return std::string("found ") + value.type_name(); }

// Numbers beyond the float range or not finite would turn into infinities in layouts.
std::string ReadFinite(const SceneJson& value, double& out) {
    // The limit of 1e30 lies well below the float maximum of about 3.4e38, so later casts to float
    // stay finite; 1e39 would become infinity.
    if (!value.is_number()) return "expected a number, " + Found(value);
    double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e30) return "the number is out of range";
    out = d;
    return {};
}

// May have filled part of `out` when it fails, so callers pass a local array with room for
// maxCount. Elements left out keep the caller's preset values.
std::string ReadNumbers(const SceneJson& value, size_t minCount, size_t maxCount, float* out) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
        return "expected an array of " + std::to_string(minCount) +
               (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers";
    for (size_t i = 0; i < value.size(); ++i) {
        double d = 0;
        if (std::string fault = ReadFinite(value[i], d); !fault.empty())
            return "[" + std::to_string(i) + "]: " + fault;
        out[i] = static_cast<float>(d);
    }
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Read(const SceneJson& value, bool& out) {
    if (!value.is_boolean()) return "expected true or false, " + Found(value);
    out = value.get<bool>();
    return {};
}

std::string Read(const SceneJson& value, int& out) {
    // The JSON type counts, not the value: 2.0 is stored as a floating number and is refused.
    if (!value.is_number_integer()) return "expected a whole number, " + Found(value);
    long long n = value.get<long long>();
    if (n < -2147483647LL || n > 2147483647LL) return "the number is out of range";
    out = static_cast<int>(n);
    return {};
}

std::string Read(const SceneJson& value, double& out) { return ReadFinite(value, out); }

std::string Read(const SceneJson& value, float& out) {
    double d = 0;
    std::string fault = ReadFinite(value, d);
    if (fault.empty()) out = static_cast<float>(d);
    return fault;
}

std::string Read(const SceneJson& value, std::string& out) {
    if (!value.is_string()) return "expected a text, " + Found(value);
    out = value.get<std::string>();
    return {};
}

std::string Read(const SceneJson& value, Vector2& out) {
    float v[2] = {0, 0};
    std::string fault = ReadNumbers(value, 2, 2, v);
    if (fault.empty()) out = {v[0], v[1]};
    return fault;
}

// The third number is optional: [3, 4] gives (3, 4, 0).
std::string Read(const SceneJson& value, Vector3& out) {
    float v[3] = {0, 0, 0};
    std::string fault = ReadNumbers(value, 2, 3, v);
    if (fault.empty()) out = {v[0], v[1], v[2]};
    return fault;
}

std::string Read(const SceneJson& value, Color& out) {
    if (value.is_string()) {
        if (ParseHexColor(value.get<std::string>(), out)) return {};
        return "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
    }
    // Alpha is preset to 1, so three numbers give an opaque colour.
    float v[4] = {0, 0, 0, 1};
    if (std::string fault = ReadNumbers(value, 3, 4, v); !fault.empty()) return fault;
    for (float c : v)
        if (c < 0 || c > 1) return "colour parts are between 0 and 1";
    out = {v[0], v[1], v[2], v[3]};
    return {};
}

// An empty name means no sprite and is no fault. An unknown name is one, and it also sets `out` to
// null.
std::string Read(const SceneJson& value, const Sprite*& out) {
    std::string name;
    if (std::string fault = Read(value, name); !fault.empty()) return fault;
    out = name.empty() ? nullptr : SpriteLibrary::Find(name);
    return name.empty() || out ? std::string() : "no sprite \"" + name + "\"";
}

// "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, and alpha stays at its preset 1. `out`
// is written after every digit has passed.
bool ParseHexColor(const std::string& text, Color& out) {
    // Lengths 7 and 9 guarantee whole digit pairs, so text[i + 1] stays inside the text and p
    // never exceeds 3.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, p = 0; i < text.size(); i += 2, ++p) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        parts[p] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

}  // namespace Engine::FieldCodec
