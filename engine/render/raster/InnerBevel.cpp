/*
 * Derives four bevel colours from one base colour, leaving the remaining fields at their
 * InnerBevel defaults.
 */
#include "engine/render/raster/InnerBevel.h"

namespace Engine {

InnerBevel InnerBevel::FromBase(RasterColor base) {
    InnerBevel b;
    b.face = base;
    b.rim = base.Scaled(1.2f).Lightened(0.25f);
    b.lip = base.Scaled(0.72f);
    b.gloss = base.Scaled(1.25f).Lightened(0.12f);
    return b;
}

}  // namespace Engine
