#pragma once

namespace Engine {
class RectTransform;
}

namespace Tilvane::Utils {

/// Sets one dimension of a UI element's current size, keeping the other; an absent element is ignored.
class RectTransfromUtils {
public:
    static void SetNewWidth(Engine::RectTransform* rect, float width);
    static void SetNewHeight(Engine::RectTransform* rect, float height);
};

}  // namespace Tilvane::Utils
