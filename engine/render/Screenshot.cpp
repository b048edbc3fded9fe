/*
 * Draws a scene into an off-screen target kept between calls and saves that target's surface as a
 * PNG. The size is checked first, then the fonts, then the target, and a failure at one of these
 * steps returns before anything is saved.
 */
#include "engine/render/Screenshot.h"

#include <memory>

#include "engine/render/FontSet.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PngFile.h"

namespace Engine {

bool Screenshot(const Scene& scene, int width, int height, const std::string& file, std::string* error) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192) {
        if (error) *error = "screenshot size must be between 1 and 8192 pixels a side";
        return false;
    }
    // Kept between calls: a script taking several screenshots pays for fonts and textures once.
    static FontSet fonts;
    static std::unique_ptr<OffscreenRenderer> target;
    if (!fonts.Loaded() && !fonts.Load(error)) return false;
    if (!target || target->Width() != width || target->Height() != height) {
        // The old target goes before its replacement is built, so two never exist at once.
        target.reset();
        target = std::make_unique<OffscreenRenderer>(width, height, fonts);
    }
    if (!target->Ok()) {
        if (error) *error = target->Error();
        // Dropping the failed target makes the next call build a new one.
        target.reset();
        return false;
    }
    target->Draw(scene);
    return PngFile::Save(target->Surface(), file, error);
}

}  // namespace Engine
