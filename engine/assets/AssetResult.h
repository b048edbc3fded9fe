#pragma once
#include <utility>
#include <variant>

#include "engine/assets/AssetError.h"

namespace Engine {

/// A loaded asset or the reason it could not be loaded.
template <typename T>
class AssetResult {
public:
    AssetResult(T value) : data_(std::in_place_index<0>, std::move(value)) {}
    AssetResult(AssetError error) : data_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return data_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    /// Only when Ok().
    T& Value() { return std::get<0>(data_); }
    const T& Value() const { return std::get<0>(data_); }
    /// Only when not Ok().
    const AssetError& Error() const { return std::get<1>(data_); }

private:
    std::variant<T, AssetError> data_;
};

}  // namespace Engine
