#pragma once
#include "src/game/ShapeContainer.h"

namespace Tilvane::Tutorial {

/// A slot of the tutorial's tray; it holds a tutorial shape as the game's slots hold theirs.
class ShapeContainer : public Tilvane::ShapeContainer {
public:
    ENGINE_COMPONENT_CLONE(ShapeContainer)
};

}  // namespace Tilvane::Tutorial
