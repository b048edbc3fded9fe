#pragma once
#include <string>

namespace Engine {

class ComponentTypeRegistry;
class Scene;
class SceneObject;

/// Builds object trees from window files: `assets/windows/<Name>.json`, one tree per file.
///
/// @code
/// {
///   "name": "PauseGame", "active": false,
///   "rect": {"stretch": true},
///   "components": [{"type": "Image", "sprite": "panel"}, {"type": "PauseGame", "txtTitle": "@Title"}],
///   "children": [
///     {"name": "Title", "rect": {"anchor": [0.5, 1], "position": [0, -120], "size": [800, 100]},
///      "components": [{"type": "Text", "text": "Paused"}, {"type": "LocalizedText", "txtTag": "txtPaused"}]},
///     {"name": "BtnResume", "components": [{"type": "Button", "onClick": ["PauseGame.OnResumeButtonPressed"]}]},
///     {"include": "Parts/GemsBalance", "name": "Gems"}
///   ]
/// }
/// @endcode
///
/// A node has `name`, `active` (default true), `rect` (`anchor` or `anchorMin`/`anchorMax`, `pivot`,
/// `position`, `size`, `offsetMin`/`offsetMax`, `stretch` (true or an inset), `scale`, `rotation`),
/// `rectLandscape` (the same keys, applied over `rect` while the canvas is in landscape: LandscapeRect),
/// `components` (each a `type`, optionally `enabled`, and the fields that type registers) and `children`; or `include`, the
/// name of another window file built in its place, with `name`, `active`, `rect` and `rectLandscape` keys overriding
/// that file's root, `components` added to it (a shared part given this file's behaviour) and `set`
/// changing fields inside it: `{"Label": {"Text": {"text": "CLASSIC"}}}` by child path ("" for the root),
/// component type and field. Keys starting with "//" are comments.
///
/// Links ("@Name", "@Window/Child") name an object of the same file first, then of the files around
/// it; a link field takes the object, its transform or its component of the field's type. Button
/// handlers are bound by name: "Type.Method" calls the handler on the nearest component of that type
/// (the button's object and its parents first, then the file, then the files around it) and
/// "@Object:Type.Method" the one on that object.
///
/// Every component and link is in place before any component of the tree wakes: the tree is built
/// inactive and activated last. A structural fault (unreadable file, unknown key, type or field, a
/// value of the wrong kind, an include cycle) refuses the whole load with one message naming the file
/// and the path of the field; a link that resolves to nothing or a handler that is not registered is
/// a wiring fault, reported through WiringLog while the rest loads.
class WindowLoader {
public:
    struct Result {
        SceneObject* root = nullptr;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    WindowLoader(Scene& scene, const ComponentTypeRegistry& types) : scene_(scene), types_(types) {}

    /// Loads "windows/<name>" under `parent` (top level when null).
    Result Load(const std::string& name, SceneObject* parent);

    static constexpr const char* Folder = "windows";
    /// Includes nested deeper than this are refused (a cycle is refused at once).
    static constexpr int MaxIncludeDepth = 16;

private:
    Scene& scene_;
    const ComponentTypeRegistry& types_;
};

}  // namespace Engine
