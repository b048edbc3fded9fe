/*
 * Runs six tag components through the same checks: each ties an element's colour or sprite to an
 * entry of the current theme. A table pairs a function that builds an object with one that reads
 * back what it shows as text, so one loop body serves both kinds. Each test starts a manager with
 * two themes, "A" and "B", and switches between them. The cases cover painting on enable,
 * following a change, catching up after being disabled, waiting for the first theme, and copying
 * an object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "src/themes/ImageColorTag.h"
#include "src/themes/ImageSpriteTag.h"
#include "src/themes/SpriteRendererColorTag.h"
#include "src/themes/SpriteRendererSpriteTag.h"
#include "src/themes/TextColorTag.h"
#include "src/themes/TextMeshColorTag.h"
#include "tests/themes/ThemeFixture.h"

namespace Tilvane::Testing {
namespace {

/// One tag component on a fresh object: how to make it and how to read what it painted.
struct TagCase {
    const char* name;
    // Has to leave the tag name set on return, since the object is switched on right after.
    std::function<void(Engine::SceneObject*)> add;
    /// What the element shows: the tint's red channel, or 1 + the sprite's theme marker.
    std::function<std::string(Engine::SceneObject*)> shown;
};

// The element goes on first, so it is already there when the tag component is added.
template <class Tag, class Element>
void AddColorTag(Engine::SceneObject* o) {
    o->AddComponent<Element>();
    o->AddComponent<Tag>()->colorTag = "Tint";
}

// The tag "Red" returns in the expected text: a sprite painted by theme "A" is named "A:Red".
template <class Tag, class Element>
void AddSpriteTag(Engine::SceneObject* o) {
    o->AddComponent<Element>();
    o->AddComponent<Tag>()->spriteTag = "Red";
}

template <class Element>
std::string ShownColor(Engine::SceneObject* o) {
    // Six decimals are printed and the first three characters kept, so 0.1f gives "0.100000" and
    // then "0.1", and an untouched white gives "1.0".
    return std::to_string(o->GetComponent<Element>()->GetColor().r).substr(0, 3);
}

template <class Element>
std::string ShownSprite(Engine::SceneObject* o) {
    const Engine::Sprite* s = o->GetComponent<Element>()->GetSprite();
    // A missing sprite becomes "none", so a tag that painted nothing fails the comparison and does
    // not crash the test.
    return s ? s->name : "none";
}

// Both functions of a row must name the same element type: the reader fetches by that type the
// component which the adder put on.
const TagCase kCases[] = {
    {"ImageColorTag", AddColorTag<ImageColorTag, Engine::Image>, ShownColor<Engine::Image>},
    {"TextColorTag", AddColorTag<TextColorTag, Engine::Text>, ShownColor<Engine::Text>},
    {"SpriteRendererColorTag", AddColorTag<SpriteRendererColorTag, Engine::SpriteRenderer>,
     ShownColor<Engine::SpriteRenderer>},
    {"TextMeshColorTag", AddColorTag<TextMeshColorTag, Engine::TextMesh>, ShownColor<Engine::TextMesh>},
    {"ImageSpriteTag", AddSpriteTag<ImageSpriteTag, Engine::Image>, ShownSprite<Engine::Image>},
    {"SpriteRendererSpriteTag", AddSpriteTag<SpriteRendererSpriteTag, Engine::SpriteRenderer>,
     ShownSprite<Engine::SpriteRenderer>},
};

class ThemeTagTest : public ThemeFixture {
protected:
    /// Two themes: "A" current at start (tint 0.1), "B" (tint 0.9).
    ThemeManager* StartTwo() { return Start({Theme("A", 1, true, 0.1f), Theme("B", 0, true, 0.9f)}); }
    /// Adds the case's component to a new object, the tag set before the component first refreshes.
    Engine::SceneObject* Tagged(const TagCase& c) {
        Engine::SceneObject* o = scene->CreateObject(c.name);
        // Switched off before the tag is added, so that enabling, and with it the first paint,
        // waits until the tag name is filled in.
        o->SetActive(false);
        c.add(o);
        o->SetActive(true);
        return o;
    }
    static bool IsColorCase(const TagCase& c) {
        // The kind is taken from the case's name, so a new colour case needs "Color" in its name
        // and a sprite case must not have it.
        return std::string(c.name).find("Color") != std::string::npos;
    }
    static std::string Expect(const TagCase& c, const char* theme, const char* tint) {
        return IsColorCase(c) ? tint : std::string(theme) + ":Red";
    }
};

TEST_F(ThemeTagTest, EveryTagComponentPaintsAtOnceAndFollowsEachThemeChange) {
    ThemeManager* manager = StartTwo();
    for (const TagCase& c : kCases) {
        Engine::SceneObject* o = Tagged(c);
        EXPECT_EQ(c.shown(o), Expect(c, "A", "0.1")) << c.name << " enabled after initialisation";
        manager->SetTheme(lastSettings->allThemeConfigs[1]);
        EXPECT_EQ(c.shown(o), Expect(c, "B", "0.9")) << c.name << " after the change";
        // Back to "A", because the next case expects to be painted by "A" as soon as it is
        // enabled.
        manager->SetTheme(lastSettings->allThemeConfigs[0]);
    }
}

TEST_F(ThemeTagTest, ADisabledTagMissesChangesAndCatchesUpWhenEnabledAgain) {
    ThemeManager* manager = StartTwo();
    for (const TagCase& c : kCases) {
        Engine::SceneObject* o = Tagged(c);
        o->SetActive(false);
        manager->SetTheme(lastSettings->allThemeConfigs[1]);
        // The element keeps the last paint it received, so it still shows "A" although "B" is now
        // current.
        EXPECT_EQ(c.shown(o), Expect(c, "A", "0.1")) << c.name << " while inactive";
        o->SetActive(true);
        EXPECT_EQ(c.shown(o), Expect(c, "B", "0.9")) << c.name << " once enabled";
        manager->SetTheme(lastSettings->allThemeConfigs[0]);
    }
}

TEST_F(ThemeTagTest, ATagEnabledBeforeTheThemeIsPickedPaintsWhenItIs) {
    ThemeManager* manager = StartTwo();
    // Back to the state before initialisation, as when a window wakes before the manager picks a theme.
    manager->hasInitialised = false;
    manager->currentUITheme.reset();
    manager->uiThemeSettings = lastSettings;
    // Enabled while no theme is current, so there is nothing to paint from yet.
    Engine::SceneObject* o = Tagged(kCases[0]);
    EXPECT_EQ(kCases[0].shown(o), "1.0") << "untouched: white as made";
    manager->Initialise();
    // Nobody touched the object since, so the paint must have come from the manager picking "A".
    EXPECT_EQ(kCases[0].shown(o), "0.1");
}

TEST_F(ThemeTagTest, ACopiedTemplatePaintsItsOwnElement) {
    ThemeManager* manager = StartTwo();
    Engine::SceneObject* original = Tagged(kCases[0]);
    // Copied while "A" is current, so both images show 0.1 and only a later change can tell
    // whether the copy paints itself.
    Engine::SceneObject* copy = scene->Instantiate(*original);
    manager->SetTheme(lastSettings->allThemeConfigs[1]);
    EXPECT_EQ(kCases[0].shown(copy), "0.9");
    // The copy's reference must lead to its own image. Were it still the original's, the change
    // would paint that one twice and leave the copy at 0.1.
    EXPECT_EQ(copy->GetComponent<ImageColorTag>()->thisImage.Get(), copy->GetComponent<Engine::Image>());
}

}  // namespace
}  // namespace Tilvane::Testing
