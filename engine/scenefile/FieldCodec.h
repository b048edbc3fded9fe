#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// The JSON of window files, read with its object field order kept.
using SceneJson = nlohmann::ordered_json;

/// Reads one field value of a window file into a C++ value. Each form returns "" when the value was read,
/// or what is wrong with it ("expected a number, found a string"). Vectors are arrays of 2 or 3 numbers;
/// colours are "#rrggbb" or "#rrggbbaa" texts or arrays of 3 or 4 numbers in 0–1.
namespace FieldCodec {

std::string Read(const SceneJson& value, bool& out);
std::string Read(const SceneJson& value, int& out);
std::string Read(const SceneJson& value, float& out);
std::string Read(const SceneJson& value, double& out);
std::string Read(const SceneJson& value, std::string& out);
std::string Read(const SceneJson& value, Vector2& out);
std::string Read(const SceneJson& value, Vector3& out);
std::string Read(const SceneJson& value, Color& out);
/// A sprite by its library name ("" for none).
std::string Read(const SceneJson& value, const Sprite*& out);

template <class T>
std::string Read(const SceneJson& value, std::vector<T>& out) {
    if (!value.is_array()) return "expected an array, found " + std::string(value.type_name());
    std::vector<T> read(value.size());
    for (size_t i = 0; i < value.size(); ++i)
        if (std::string fault = Read(value[i], read[i]); !fault.empty())
            return "[" + std::to_string(i) + "]: " + fault;
    out = std::move(read);
    return {};
}

/// A colour written as "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseHexColor(const std::string& text, Color& out);

}  // namespace FieldCodec

}  // namespace Engine
