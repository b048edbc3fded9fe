#pragma once
#include <cstdint>

namespace Engine {

/// Counts changes to what a frame's picture is drawn from: transforms and layout rectangles, activity and the
/// object tree, enabled flags, colours, sprites, texts, fills, group opacity and the camera. The setters of
/// those note every real change, so a renderer that finds the count where it left it knows, without looking
/// at the scene, that the picture would come out the same.
class VisualChange {
public:
    static uint64_t Version() { return version_; }
    static void Note() { ++version_; }

    /// Sets `field` to `value`, noting a change when it differs.
    template <class T, class V>
    static void Set(T& field, const V& value) {
        if (field == value) return;
        field = value;
        Note();
    }

private:
    static inline uint64_t version_ = 1;
};

}  // namespace Engine
