#pragma once
#include "engine/core/Component.h"

namespace Tilvane {

/// Marks its object to outlive the loading of another scene. The game has one scene for its whole run,
/// so the mark is all there is to it.
class DontDestroyOnLoad : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(DontDestroyOnLoad)

    void Awake() override { marked = true; }

    bool marked = false;
};

}  // namespace Tilvane
