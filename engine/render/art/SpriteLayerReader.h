#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/art/ArtCanvas.h"
#include "engine/render/art/SpriteArt.h"

namespace Engine {

/// Reads the layers of one sprite description and paints them (see SpriteArt for the format).
/// Faults throw SpriteDescriptionError with a message naming the field.
class SpriteLayerReader {
public:
    /// `workBudget` bounds the painting work (pixels times shape complexity) of all layers; image layers
    /// show sprites of `earlier`.
    SpriteLayerReader(ArtCanvas& canvas, bool unitSpace, double workBudget, const SpriteArtResult* earlier);

    void PaintLayer(const nlohmann::json& layer);
    double WorkSpent() const { return workSpent_; }

private:
    ArtShape ReadShape(const nlohmann::json& j, int depth);
    ArtShape ReadBaseShape(const nlohmann::json& j, const std::string& type, int depth);
    ArtShape ReadModifiers(ArtShape shape, const nlohmann::json& j, int depth);
    ArtShape ReadShapeList(const nlohmann::json& value, const char* key, int depth);
    ArtShape ReadRepeat(const ArtShape& shape, const nlohmann::json& repeat);
    ArtPaint ReadPaint(const nlohmann::json& layer, const Rect& bounds);
    FillStyle ReadStyle(const nlohmann::json& layer);
    void PaintBevel(const nlohmann::json& layer);
    void PaintImage(const nlohmann::json& layer);
    void Spend(const Rect& bounds, size_t complexity);

    float Number(const nlohmann::json& j, const char* key) const;
    float Number(const nlohmann::json& j, const char* key, float fallback) const;
    float Length(const nlohmann::json& j, const char* key) const;
    float Length(const nlohmann::json& j, const char* key, float fallback) const;
    int Count(const nlohmann::json& j, const char* key, int low, int high) const;
    Vector2 Position(const nlohmann::json& value, const std::string& what) const;
    Vector2 Position(const nlohmann::json& j, const char* key, Vector2 fallback) const;
    Vector2 Step(const nlohmann::json& value, const std::string& what) const;
    Vector2 Middle() const;
    Rect Rectangle(const nlohmann::json& j) const;
    Engine::Color ReadColor(const nlohmann::json& value, const std::string& what) const;

    ArtCanvas& canvas_;
    const SpriteArtResult* earlier_;
    float scaleX_ = 1, scaleY_ = 1, scaleLength_ = 1;
    double workBudget_ = 0;
    double workSpent_ = 0;
};

}  // namespace Engine
