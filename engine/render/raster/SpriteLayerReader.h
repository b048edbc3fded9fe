#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/raster/Painter.h"

namespace Engine {

/// Reads the layers of one sprite description and paints them (see SpriteArt for the format).
/// Faults throw SpriteDescriptionError with a message naming the field.
class SpriteLayerReader {
public:
    /// `workBudget` bounds the painting work (pixels times shape complexity) of all layers.
    SpriteLayerReader(PixelImage& target, bool unitSpace, double workBudget);

    void PaintLayer(const nlohmann::json& layer);
    double WorkSpent() const { return workSpent_; }

private:
    RasterShape ReadShape(const nlohmann::json& j, int depth);
    RasterShape ReadBaseShape(const nlohmann::json& j, const std::string& type, int depth);
    RasterShape ReadModifiers(RasterShape shape, const nlohmann::json& j, int depth);
    RasterShape ReadShapeList(const nlohmann::json& value, const char* key, int depth);
    Paint ReadPaint(const nlohmann::json& layer, const RasterRect& bounds);
    FillStyle ReadStyle(const nlohmann::json& layer);
    void PaintBevel(const nlohmann::json& layer);
    void Spend(const RasterRect& bounds, size_t complexity);

    float Number(const nlohmann::json& j, const char* key) const;
    float Number(const nlohmann::json& j, const char* key, float fallback) const;
    float Length(const nlohmann::json& j, const char* key) const;
    float Length(const nlohmann::json& j, const char* key, float fallback) const;
    int Count(const nlohmann::json& j, const char* key, int low, int high) const;
    RasterPoint Position(const nlohmann::json& value, const std::string& what) const;
    RasterPoint Position(const nlohmann::json& j, const char* key, RasterPoint fallback) const;
    RasterPoint Step(const nlohmann::json& value, const std::string& what) const;
    RasterRect Rectangle(const nlohmann::json& j) const;
    RasterColor Color(const nlohmann::json& value, const std::string& what) const;

    PixelImage& target_;
    Painter painter_;
    float scaleX_ = 1, scaleY_ = 1, scaleLength_ = 1;
    double workBudget_ = 0;
    double workSpent_ = 0;
};

}  // namespace Engine
