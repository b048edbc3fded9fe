/*
 * Derives a tile's rim, lip and gloss colours from one base colour, which itself becomes the face;
 * sizes keep their defaults.
 */
#include "engine/render/art/InnerBevel.h"

#include "engine/render/art/ArtColor.h"

namespace Engine {

InnerBevel InnerBevel::FromBase(Color base) {
    InnerBevel b;
    b.face = base;
    b.rim = ArtColor::Lightened(ArtColor::Scaled(base, 1.2f), 0.25f);
    b.lip = ArtColor::Scaled(base, 0.72f);
    b.gloss = ArtColor::Lightened(ArtColor::Scaled(base, 1.25f), 0.12f);
    return b;
}

}  // namespace Engine
