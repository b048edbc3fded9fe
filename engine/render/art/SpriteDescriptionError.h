#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// A fault in a sprite description; thrown while reading one and caught by SpriteArt, which
/// turns it into the result's error text.
class SpriteDescriptionError : public std::runtime_error {
public:
    explicit SpriteDescriptionError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
