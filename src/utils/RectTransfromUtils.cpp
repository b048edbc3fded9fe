/*
 * Resizes a UI element along one axis by reading its current rectangle and writing back a full
 * size, with the other dimension carried over.
 */
#include "src/utils/RectTransfromUtils.h"

#include "engine/core/Transform.h"

namespace Tilvane::Utils {

void RectTransfromUtils::SetNewWidth(Engine::RectTransform* rect, float width) {
    if (!rect) return;
    rect->SetSize({width, rect->GetRect().height});
}

void RectTransfromUtils::SetNewHeight(Engine::RectTransform* rect, float height) {
    if (!rect) return;
    rect->SetSize({rect->GetRect().width, height});
}

}  // namespace Tilvane::Utils
