/*
 * Multiplies local scales while walking up the parent chain, starting above the given transform: a
 * parent scaled by 2 under a grandparent scaled by 3 gives 6 on that axis.
 */
#include "src/utils/VectorUtils.h"

#include "engine/core/Transform.h"

namespace Tilvane::Utils {

Engine::Vector3 VectorUtils::GetGlobalToLocalScaleFactor(const Engine::Transform* t) {
    Engine::Vector3 factor = Engine::Vector3::One();
    for (const Engine::Transform* p = t ? t->Parent() : nullptr; p; p = p->Parent())
        factor = Engine::Vector3::Scale(factor, p->LocalScale());
    return factor;
}

}  // namespace Tilvane::Utils
