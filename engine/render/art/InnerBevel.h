#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// The look of a bevelled, jewel-like tile: a face with a soft vertical shade, a lighter rim along its
/// top edge, a darker lip along its bottom and a glossy highlight near the top. Heights and insets are
/// fractions of the tile's height and width.
struct InnerBevel {
    Color face;
    Color rim;
    Color lip;
    Color gloss;
    float lipHeight = 0.09f;    ///< darker band under the face
    float rimHeight = 0.03f;    ///< light band above the face
    float faceShade = 0.10f;    ///< how much the face darkens from top to bottom
    float glossInset = 0.12f;   ///< left and right inset of the highlight
    float glossTop = 0.075f;    ///< top of the highlight
    float glossHeight = 0.17f;  ///< height of the highlight
    float glossOpacity = 1.0f;

    /// Rim, lip and gloss derived from one base colour.
    static InnerBevel FromBase(Color base);
};

}  // namespace Engine
