#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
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

// What a label is drawn on: the nearest image at or above it, painted as the theme paints it.
struct Ground {
    const Engine::SceneObject* object = nullptr;
    Engine::Color color;
};

Engine::Color Times(Engine::Color a, Engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Ground GroundOf(const Engine::SceneObject* label, const UITheme& theme) {
    for (const Engine::SceneObject* o = label; o; o = o->Parent()) {
        const auto* image = o->GetComponent<Engine::Image>();
        if (!image) continue;
        const Engine::Sprite* sprite = image->GetSprite();
        if (const auto* tag = o->GetComponent<ImageSpriteTag>())
            if (const Engine::Sprite* themed = theme.FindSprite(tag->spriteTag)) sprite = themed;
        Engine::Color tint = image->GetColor();
        if (const auto* tag = o->GetComponent<ImageColorTag>())
            if (const Engine::Color* themed = theme.FindColor(tag->colorTag)) tint = *themed;
        // A faint wash (a shadow, a glow) lets what is under it show through: look further up.
        if (tint.a < 0.5f) continue;
        return {o, sprite ? Times(Mean(*sprite), tint) : tint};
    }
    return {};
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Templates are left out: the code that copies one paints the copy (the theme cards take their own theme's
// colours), so the template's own colours are never seen.
void CollectLabels(Engine::SceneObject* object, std::vector<Engine::SceneObject*>& out) {
    if (EndsWith(object->Name(), "Template")) return;
    if (object->GetComponent<Engine::Text>()) out.push_back(object);
    for (size_t i = 0; i < object->ChildCount(); ++i) CollectLabels(object->Child(i), out);
}

std::string PathOf(const Engine::SceneObject* o) {
    std::string path = o->Name();
    for (o = o->Parent(); o && o->Parent(); o = o->Parent()) path = o->Name() + "/" + path;
    return path;
}

// Every label of every window, in every shipped theme, reads against the image it sits on: a theme that
// paints a button light must not leave white letters on it.
class ThemedLabelContrastTest : public GameSceneFixture {};

TEST_F(ThemedLabelContrastTest, EveryLabelReadsOnWhatItSitsOnInEveryTheme) {
    ASSERT_EQ(Launch(std::nullopt), "");
    const ThemeAssets::SettingsResult loaded = ThemeAssets::LoadSettings();
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    std::vector<Engine::SceneObject*> labels;
    for (size_t i = 0; i < scene->RootCount(); ++i) CollectLabels(scene->RootAt(i), labels);
    ASSERT_GT(labels.size(), 50u);

    for (const ThemeConfig& config : loaded.settings->allThemeConfigs) {
        const UITheme& theme = *config.uiTheme;
        for (const Engine::SceneObject* label : labels) {
            const auto* text = label->GetComponent<Engine::Text>();
            Engine::Color ink = text->GetColor();
            if (const auto* tag = label->GetComponent<TextColorTag>())
                if (const Engine::Color* themed = theme.FindColor(tag->colorTag)) ink = *themed;
            const Ground ground = GroundOf(label, theme);
            if (!ground.object) continue;
            // Well under the guidelines' 3 for large text: it refuses the unreadable, not the merely soft.
            EXPECT_GE(Contrast(ink, ground.color), 1.8)
                << config.themeName << ": " << PathOf(label) << " (\"" << text->GetText() << "\") on "
                << PathOf(ground.object);
        }
    }
}

}  // namespace
}  // namespace Tilvane::Testing
