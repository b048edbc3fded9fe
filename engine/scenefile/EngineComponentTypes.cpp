/*
 * Fills the registry with the engine's components, tying each JSON field name to a setter, a
 * public member or a hand-written reader. For setters and members the C++ type of the parameter or
 * member selects the FieldCodec overload, so changing a signature also changes what the JSON may
 * hold. Hand-written readers cover fields with side effects, button bindings and the animator's
 * clips. Image and Button also replace the default way of being added, and the two work together
 * to decide which images receive touches.
 */
#include "engine/scenefile/EngineComponentTypes.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scenefile/AnimatorReader.h"
#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

// Works for any component with a SetSprite taking a sprite pointer. An empty name is valid and
// sets null, which clears the sprite; an unknown name is a fault and leaves the component's sprite
// as it was.
template <class T>
std::string SetSprite(T& target, const SceneJson& value) {
    const Sprite* sprite = nullptr;
    std::string fault = FieldCodec::Read(value, sprite);
    if (fault.empty()) target.SetSprite(sprite);
    return fault;
}

// Both "sprite" and "imageType" can set the image type. With a bordered sprite, whichever is
// applied later decides: "sprite" after "imageType": "Simple" ends up Sliced.
void RegisterImage(ComponentTypeRegistry& r) {
    r.Add<Image>("Image")
        // A sliced image by default when the sprite has borders.
        .Custom("sprite",
                [](Image& image, const SceneJson& value, FieldContext&) {
                    // The sprite has to be set first, as the border test below asks the image for
                    // it. A sprite without borders leaves the type alone instead of setting it
                    // back to Simple.
                    std::string fault = SetSprite(image, value);
                    if (fault.empty() && image.GetSprite() && image.GetSprite()->HasBorder())
                        image.SetType(Image::Type::Sliced);
                    return fault;
                })
        .Setter("color", &Image::SetColor)
        .EnumSetter("imageType", &Image::SetType,
                    {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}})
        .EnumSetter("fillMethod", &Image::SetFillMethod,
                    {{"Horizontal", Image::FillMethod::Horizontal},
                     {"Vertical", Image::FillMethod::Vertical},
                     {"Radial360", Image::FillMethod::Radial360}})
        .Setter("fillAmount", &Image::SetFillAmount)
        .Setter("preserveAspect", &Image::SetPreserveAspect)
        .Setter("raycastTarget", &Image::SetRaycastTarget)
        // Images in files only draw unless they say otherwise; buttons make theirs receive touches.
        .AddedBy([](SceneObject& o) {
            // Replaces the plain AddComponent that Add installed. It runs before the fields are
            // read, so a "raycastTarget" field can still turn touches on.
            Image* image = o.AddComponent<Image>();
            image->SetRaycastTarget(false);
            return image;
        });
}

// There is no AddedBy here, so unlike an image from a file, a text starts with whatever raycast
// setting its class gives it.
void RegisterText(ComponentTypeRegistry& r) {
    r.Add<Text>("Text")
        .Setter("text", &Text::SetText)
        .Setter("fontSize", &Text::SetFontSize)
        .Setter("bold", &Text::SetBold)
        .Setter("color", &Text::SetColor)
        .EnumSetter("alignment", &Text::SetAlignment,
                    {{"UpperLeft", TextAnchor::UpperLeft},
                     {"UpperCenter", TextAnchor::UpperCenter},
                     {"UpperRight", TextAnchor::UpperRight},
                     {"MiddleLeft", TextAnchor::MiddleLeft},
                     {"MiddleCenter", TextAnchor::MiddleCenter},
                     {"MiddleRight", TextAnchor::MiddleRight},
                     {"LowerLeft", TextAnchor::LowerLeft},
                     {"LowerCenter", TextAnchor::LowerCenter},
                     {"LowerRight", TextAnchor::LowerRight}})
        .Setter("wrap", &Text::SetWrap)
        .Setter("bestFit", &Text::SetBestFit)
        .Setter("raycastTarget", &Text::SetRaycastTarget);
}

// A button is wired up in two stages: "onClick" only requests its bindings while the fields are
// read, and the listeners are attached when the context delivers the targets.
void RegisterButton(ComponentTypeRegistry& r) {
    r.Add<Button>("Button")
        .Setter("interactable", &Button::SetInteractable)
        .Setter("pressedTint", &Button::SetPressedTint)
        .Custom("onClick",
                [](Button& button, const SceneJson& value, FieldContext& context) -> std::string {
                    if (!value.is_array()) return "expected an array of \"Type.Method\" bindings";
                    // Listeners are requested one by one, so a bad entry stops the loop but leaves
                    // the requests before it in place. An empty array is valid and binds nothing.
                    for (const SceneJson& entry : value) {
                        std::string binding;
                        if (std::string fault = FieldCodec::Read(entry, binding); !fault.empty()) return fault;
                        // The closure outlives this call, so it holds the button by plain pointer
                        // and the binding text by copy. The button must still exist when the
                        // context delivers the target.
                        Button* self = &button;
                        context.BindHandler(binding, [self, binding](Component& target, const ComponentHandler& call) {
                            self->AddPersistentListener(&target, call, binding);
                        });
                    }
                    return {};
                })
        .AddedBy([](SceneObject& o) {
            // Undoes the touch-off default of images from files. It reaches an image already on
            // the object, so the Image has to be added before the Button; one added afterwards
            // stays untouchable unless its own field says otherwise.
            if (auto* image = o.GetComponent<Image>()) image->SetRaycastTarget(true);
            return o.AddComponent<Button>();
        });
}

// Layout groups are written straight into their public members, so no setter code runs when a file
// changes them; the other types here go through setters.
void RegisterGroupsAndCanvas(ComponentTypeRegistry& r) {
    r.Add<CanvasGroup>("CanvasGroup")
        .Setter("alpha", &CanvasGroup::SetAlpha)
        .Setter("interactable", &CanvasGroup::SetInteractable)
        .Setter("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Setter("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
    // No fields can be set on it; naming one gives a fault list of "none" from FieldList.
    r.Add<Canvas>("Canvas");
    r.Add<GridLayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("columns", &GridLayoutGroup::columns);
    r.Add<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("paddingTop", &VerticalLayoutGroup::paddingTop);
    r.Add<CanvasScaler>("CanvasScaler")
        .Setter("referenceResolution", &CanvasScaler::SetReferenceResolution)
        .Setter("landscapeReferenceResolution", &CanvasScaler::SetLandscapeReferenceResolution)
        .Setter("matchWidthOrHeight", &CanvasScaler::SetMatchWidthOrHeight);
    // A preset goes through the same readers as "states" and "triggers", so an animator that uses
    // both gets the clips of both.
    r.Add<Animator>("Animator")
        .Custom("preset", [](Animator& a, const SceneJson& v, FieldContext&) { return AnimatorReader::ReadPreset(a, v); })
        .Custom("states", [](Animator& a, const SceneJson& v, FieldContext&) { return AnimatorReader::ReadStates(a, v); })
        .Custom("triggers",
                [](Animator& a, const SceneJson& v, FieldContext&) { return AnimatorReader::ReadTriggers(a, v); })
        .Setter("defaultState", &Animator::SetDefaultState);
}

// Here "sprite" sets just the sprite; borders have no further effect as they do for Image.
void RegisterWorldComponents(ComponentTypeRegistry& r) {
    r.Add<BoxCollider2D>("BoxCollider2D").Setter("size", &BoxCollider2D::SetSize).Setter("offset", &BoxCollider2D::SetOffset);
    r.Add<SpriteRenderer>("SpriteRenderer")
        .Custom("sprite", [](SpriteRenderer& s, const SceneJson& v, FieldContext&) { return SetSprite(s, v); })
        .Setter("color", &SpriteRenderer::SetColor)
        .Setter("size", &SpriteRenderer::SetSize)
        .Setter("sortingOrder", &SpriteRenderer::SetSortingOrder);
    r.Add<TextMesh>("TextMesh")
        .Setter("text", &TextMesh::SetText)
        .Setter("color", &TextMesh::SetColor)
        .Setter("characterSize", &TextMesh::SetCharacterSize)
        .Setter("bold", &TextMesh::SetBold);
}

}  // namespace

// Call this before the game extends an engine type. Adding a name again replaces its whole entry,
// so fields or handlers given to "Button" through Extend beforehand would be lost.
void RegisterEngineComponentTypes(ComponentTypeRegistry& registry) {
    RegisterImage(registry);
    RegisterText(registry);
    RegisterButton(registry);
    RegisterGroupsAndCanvas(registry);
    RegisterWorldComponents(registry);
}

}  // namespace Engine
