/*
 * Lays out the translations of the game's tagged labels at half the canvas scale and reports those
 * that spill out of their box. The test launches the game scene, walks its object tree for
 * localized labels, adds the combo banner's texts by hand, and runs each pairing of language and
 * label through the text layout, measured with the loaded fonts. Overflows are gathered in one
 * list and asserted at the end, so a single run names them together instead of stopping at the
 * first.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Transform.h"
#include "engine/render/FontSet.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "src/effects/ComboBanner.h"
#include "src/effects/ComboStreak.h"
#include "src/localization/LanguageFile.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/LocalizedTextFormatted.h"
#include "tests/scene/GameSceneFixture.h"

namespace Tilvane::Testing {
namespace {

// Measures with the fonts the window draws with.
class FontMeasurer : public Engine::TextMeasurer {
public:
    explicit FontMeasurer(Engine::FontSet& fonts) : fonts_(fonts) {}
    int Width(std::string_view line, int pixelSize, bool bold) override {
        // Stays 0 when the font set hands back no font, so such a line counts as having no width.
        int w = 0, h = 0;
        TTF_Font* font = fonts_.Get(pixelSize, bold);
        // SDL_ttf needs a terminated string, which a string_view does not promise, hence the copy.
        if (font) TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h);
        return w;
    }
    int LineSkip(int pixelSize, bool bold) override {
        TTF_Font* font = fonts_.Get(pixelSize, bold);
        return font ? TTF_FontLineSkip(font) : 0;
    }
    int LineHeight(int pixelSize, bool bold) override {
        TTF_Font* font = fonts_.Get(pixelSize, bold);
        return font ? TTF_FontHeight(font) : 0;
    }

private:
    // Borrowed, so the font set has to outlive the measurer; the test declares the set first and
    // thereby destroys it last.
    Engine::FontSet& fonts_;
};

// Parses each entry of the source languages folder and pairs it with the file name without its
// extension, which serves only to label failures. Directory order is unspecified, so the order of
// the reported overflows may differ between machines.
std::vector<std::pair<std::string, Localization::LanguageFile::Result>> Languages() {
    std::vector<std::pair<std::string, Localization::LanguageFile::Result>> all;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TILVANE_SOURCE_ASSETS) / "languages")) {
        // Binary mode keeps the bytes as stored, with no newline translation on Windows.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        all.emplace_back(entry.path().stem().string(), Localization::LanguageFile::Parse(bytes.str()));
    }
    return all;
}

// Walks the tree depth first, parents before children, and appends to what the list already holds.
// It applies no test for activity, so labels on inactive objects that the tree lists are collected
// too.
void Collect(Engine::SceneObject* object, std::vector<Localization::LocalizedLabel*>& out) {
    for (size_t i = 0; i < object->ComponentCount(); ++i)
        if (auto* label = dynamic_cast<Localization::LocalizedLabel*>(object->ComponentAt(i))) out.push_back(label);
    for (size_t i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i), out);
}

// At the smallest window the game is played in (540 × 960, half the canvas), every tagged label of every
// window holds its text in every language inside its box: wrapped where it wraps, shrunk no further than
// best fit goes (half its size).
class LabelFitTest : public GameSceneFixture {};

TEST_F(LabelFitTest, EveryTaggedLabelHoldsEveryTranslationInItsBoxAt540x960) {
    ASSERT_EQ(Launch(std::nullopt), "");
    // Fonts can be opened only once SDL_ttf is up; asking first avoids a second init when the
    // launch has already done one.
    ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
    Engine::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
    FontMeasurer measurer(fonts);
    constexpr float kScale = 0.5f;

    std::vector<Localization::LocalizedLabel*> labels;
    for (size_t i = 0; i < scene->RootCount(); ++i) Collect(scene->RootAt(i), labels);
    // Guards against an empty pass: with few or no labels found, the loops below would have next
    // to nothing to check.
    ASSERT_GT(labels.size(), 50u);
    // The labels a window tags, and those whose tag the code picks: the combo words of a clear.
    std::vector<std::pair<std::string, const Engine::Text*>> tagged;
    // A label without a text component is stored with a null pointer and skipped in the measuring
    // loop.
    for (Localization::LocalizedLabel* label : labels)
        tagged.emplace_back(label->txtTag, label->GetComponent<Engine::Text>());
    if (const ComboBanner* banner = scene->FindObjectOfType<ComboBanner>(true)) {
        for (const char* tag : ComboStreak::kTitleTags) tagged.emplace_back(tag, banner->txtTitle.Get());
        // The streak tag is paired with both the title and the streak text, so its translation has
        // to fit either box.
        tagged.emplace_back(ComboStreak::kStreakTag, banner->txtTitle.Get());
        tagged.emplace_back(ComboStreak::kStreakTag, banner->txtStreak.Get());
    } else {
        ADD_FAILURE() << "no combo banner on the game screen";
    }
    std::vector<std::string> overflowing;
    for (const auto& [language, file] : Languages())
        for (const auto& [txtTag, text] : tagged) {
            auto tag = file.tags.find(txtTag);
            const Engine::RectTransform* rect = text ? text->GetSceneObject()->GetRectTransform() : nullptr;
            // A tag that a language lacks is passed over, so this test says nothing about missing
            // translations.
            if (tag == file.tags.end() || !text || !rect) continue;
            std::string shown = tag->second;
            // Holes are measured as two-digit values, not as braces: "{0} x {1}" becomes "99 x
            // 99". Only the first occurrence of each hole is replaced.
            for (const char* hole : {"{0}", "{1}"})
                if (size_t at = shown.find(hole); at != std::string::npos) shown.replace(at, 3, "99");
            const Engine::Rect box = rect->GetRect();
            // A font size of 45 gives 22.5 and rounds to 23; the lower bound of 1 keeps a tiny
            // font from reaching size zero.
            const int size = std::max(1, int(std::lround(text->FontSize() * kScale)));
            Engine::TextLayout layout = Engine::TextLayout::Build(
                shown, size, text->Bold(), box.width * kScale, box.height * kScale, text->Wrap(), text->BestFit(),
                text->Alignment(), measurer);
            int widest = 0;
            for (const auto& line : layout.lines) widest = std::max(widest, line.width);
            const int height = int(layout.lines.size()) * layout.lineHeight;
            // The box is rounded up to whole pixels, so a width of 101 allows 51. Height gets a
            // further quarter of a line: with a line height of 20, a text may stand 5 pixels over.
            if (widest > std::ceil(box.width * kScale) || height > std::ceil(box.height * kScale) + layout.lineHeight / 4)
                overflowing.push_back(language + " " + text->GetSceneObject()->Name() + " (" + txtTag + "): \"" +
                                      shown + "\"");
        }
    // The lambda is called on the spot, but gtest evaluates the streamed message only when the
    // expectation fails.
    EXPECT_TRUE(overflowing.empty()) << [&] {
        std::string all;
        for (const auto& o : overflowing) all += o + "\n";
        return all;
    }();
}

}  // namespace
}  // namespace Tilvane::Testing
