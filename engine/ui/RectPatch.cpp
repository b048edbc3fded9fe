/*
 * Applies a partial set of rectangle fields and records the values they replace. Capture has to
 * run before ApplyTo, because it reads the rectangle's current state.
 */
#include "engine/ui/RectPatch.h"

#include "engine/core/Transform.h"

namespace Engine {

void RectPatch::ApplyTo(RectTransform& rect) const {
    if (anchorMin) rect.SetAnchorMin(*anchorMin);
    if (anchorMax) rect.SetAnchorMax(*anchorMax);
    if (pivot) rect.SetPivot(*pivot);
    if (position) rect.SetAnchoredPosition3D(*position);
    if (size) rect.SetSizeDelta(*size);
    if (offsetMin) rect.SetOffsetMin(*offsetMin);
    if (offsetMax) rect.SetOffsetMax(*offsetMax);
    if (scale) rect.SetLocalScale(*scale);
    if (rotation) rect.SetLocalEulerAngles({0, 0, *rotation});
}

// The result can name other fields than this patch does: one holding only offsetMin yields a
// position and a size and no offset. Applying that puts both back directly, while fields the patch
// does not affect stay absent and are not touched by the undo.
RectPatch RectPatch::Capture(const RectTransform& rect) const {
    RectPatch was;
    if (anchorMin) was.anchorMin = rect.AnchorMin();
    if (anchorMax) was.anchorMax = rect.AnchorMax();
    if (pivot) was.pivot = rect.Pivot();
    // Offsets are stored as position and size, so those are what undoes them.
    if (position || offsetMin || offsetMax) was.position = rect.AnchoredPosition3D();
    if (size || offsetMin || offsetMax) was.size = rect.SizeDelta();
    if (scale) was.scale = rect.LocalScale();
    if (rotation) was.rotation = rect.LocalEulerAngles().z;
    return was;
}

bool RectPatch::Empty() const {
    return !anchorMin && !anchorMax && !pivot && !position && !size && !offsetMin && !offsetMax && !scale &&
           !rotation;
}

}  // namespace Engine
