/*
 * Runs one LoadSession per load and either hands over the finished tree or removes what was built
 * and returns the fault.
 */
#include "engine/scenefile/WindowLoader.h"

#include "engine/core/Scene.h"
#include "engine/scenefile/LoadSession.h"

namespace Engine {

WindowLoader::Result WindowLoader::Load(const std::string& name, SceneObject* parent) {
    LoadSession session(scene_, types_);
    SceneObject* root = session.BuildFile(name, parent, nullptr);
    if (!root) {
        // Nothing of a refused file stays in the scene.
        if (SceneObject* made = session.Made()) {
            scene_.Destroy(made);
            if (!scene_.InFrame()) scene_.FlushDestroyed();
        }
        return {nullptr, session.Error()};
    }
    // Has to come before SetActive, or components could wake with their links and handlers still
    // unset.
    session.ResolvePending();
    root->SetActive(session.RootActive());
    return {root, {}};
}

}  // namespace Engine
