#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

// Visits the enabled groups on `object` and its ancestors, nearest first, up to and including the object whose
// group ignores the parent groups. No allocation: this runs for every raycast candidate.
template <class Visit>
void ForEachGroup(const SceneObject* object, Visit visit) {
    for (const SceneObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            auto* g = ComponentCast<CanvasGroup>(o->ComponentAt(i));
            if (!g || !g->Enabled() || g->IsDestroyRequested()) continue;
            visit(*g);
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject* object) {
    bool all = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.Interactable(); });
    return all;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject* object) {
    bool all = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.BlocksRaycasts(); });
    return all;
}

}  // namespace Engine
