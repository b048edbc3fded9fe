#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/SceneInspector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/themes/ImageColorTag.h"
#include "src/themes/ImageSpriteTag.h"
#include "src/themes/TextColorTag.h"
#include "src/themes/ThemeAssets.h"
#include "tests/scene/GameSceneFixture.h"
#include "tests/themes/ColorMeasures.h"

namespace Tilvane::Testing {
namespace {

Engine::Color Times(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

/// The colour an object's image shows in a theme: its sprite's mean under its tint, each as the theme's tags
/// paint them. None when the object has no image.
std::optional<Engine::Color> Painted(const Engine::SceneObject* o, const UITheme& theme) {
    const auto* image = o->GetComponent<Engine::Image>();
    if (!image) return std::nullopt;
    const Engine::Sprite* sprite = image->GetSprite();
    if (const auto* tag = o->GetComponent<ImageSpriteTag>())
        if (const Engine::Sprite* themed = theme.FindSprite(tag->spriteTag)) sprite = themed;
    Engine::Color tint = image->GetColor();
    if (const auto* tag = o->GetComponent<ImageColorTag>())
        if (const Engine::Color* themed = theme.FindColor(tag->colorTag)) tint = *themed;
    return sprite ? Times(Mean(*sprite), tint) : tint;
}

/// What a mark (a label or an icon) is drawn on: the nearest image from `from` upwards that lies under the
/// mark's middle and covers what is under it.
struct Ground {
    const Engine::SceneObject* object = nullptr;
    Engine::Color color;
};
Ground GroundOf(const Engine::SceneObject* mark, const Engine::SceneObject* from, const UITheme& theme) {
    const std::optional<Engine::Rect> box = Engine::SceneInspector::CanvasRect(*mark);
    for (const Engine::SceneObject* o = from; o; o = o->Parent()) {
        const std::optional<Engine::Color> color = Painted(o, theme);
        // A faint wash (a shadow, a glow) lets what is under it show through: look further up.
        if (!color || color->a < 0.5f) continue;
        // A mark set beside its parent (a clock's seconds next to its bar) is drawn on what is there.
        const std::optional<Engine::Rect> under = Engine::SceneInspector::CanvasRect(*o);
        if (box && under && !under->Contains(box->Center())) continue;
        return {o, *color};
    }
    return {};
}

bool StartsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

/// A glyph drawn in one colour over a button or a panel (the art's "icon_" sprites).
bool IsIcon(const Engine::SceneObject* o) {
    const auto* image = o->GetComponent<Engine::Image>();
    return image && image->GetSprite() && StartsWith(image->GetSprite()->name, "icon_");
}

/// A label drawn over a shadow of its own (words that float over the moving board) reads on that shadow.
bool Shadowed(const Engine::SceneObject* o) {
    if (EndsWith(o->Name(), "Shadow")) return true;
    const Engine::SceneObject* parent = o->Parent();
    for (size_t i = 0; parent && i < parent->ChildCount(); ++i)
        if (parent->Child(i)->Name() == o->Name() + "Shadow") return true;
    return false;
}

// Templates are left out: the code that copies one paints the copy (the theme cards take their own theme's
// colours), so the template's own colours are never seen.
void Collect(Engine::SceneObject* object, std::vector<Engine::SceneObject*>& out) {
    if (EndsWith(object->Name(), "Template")) return;
    if ((object->GetComponent<Engine::Text>() || IsIcon(object)) && !Shadowed(object)) out.push_back(object);
    for (size_t i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i), out);
}

std::string PathOf(const Engine::SceneObject* o) {
    std::string path = o->Name();
    for (o = o->Parent(); o && o->Parent(); o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// Every label and icon of every window, in every shipped theme, reads against the image it sits on: a theme
// that paints a button or a row light must not leave white letters or glyphs on it.
class ThemedLabelContrastTest : public GameSceneFixture {};

TEST_F(ThemedLabelContrastTest, EveryLabelAndIconReadsOnWhatItSitsOnInEveryTheme) {
    ASSERT_EQ(Launch(std::nullopt), "");
    const ThemeAssets::SettingsResult loaded = ThemeAssets::LoadSettings();
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    std::vector<Engine::SceneObject*> marks;
    for (size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->RootAt(i), marks);
    ASSERT_GT(marks.size(), 50u);

    for (const ThemeConfig& config : loaded.settings->allThemeConfigs) {
        const UITheme& theme = *config.uiTheme;
        for (const Engine::SceneObject* mark : marks) {
            Engine::Color ink;
            Ground ground;
            if (const auto* text = mark->GetComponent<Engine::Text>()) {
                ink = text->GetColor();
                if (const auto* tag = mark->GetComponent<TextColorTag>())
                    if (const Engine::Color* themed = theme.FindColor(tag->colorTag)) ink = *themed;
                ground = GroundOf(mark, mark, theme);
            } else {
                ink = *Painted(mark, theme);
                ground = GroundOf(mark, mark->Parent(), theme);
            }
            if (!ground.object) continue;
            // Well under the guidelines' 3 for large text: it refuses the unreadable, not the merely soft.
            EXPECT_GE(Contrast(ink, ground.color), 1.8)
                << config.themeName << ": " << PathOf(mark) << " on " << PathOf(ground.object);
        }
    }
}

}  // namespace
}  // namespace Tilvane::Testing
