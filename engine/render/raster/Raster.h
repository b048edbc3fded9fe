#pragma once

/// The software rasteriser: CPU images (PixelImage, straight RGBA8), anti-aliased painting of
/// signed-distance shapes (Painter, RasterShape, Paint, InnerBevel), sprite sets generated from
/// JSON descriptions (SpriteArt), PNG output without an image library (PngWriter) and a
/// contact sheet for looking at many images at once (ContactSheet). No window or GPU needed:
/// back ends turn the pixel buffers into textures.
#include "engine/render/raster/ContactSheet.h"
#include "engine/render/raster/Painter.h"
#include "engine/render/raster/PixelImage.h"
#include "engine/render/raster/PngWriter.h"
#include "engine/render/raster/SpriteArt.h"
