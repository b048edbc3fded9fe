/*
 * Writes a label's words into the title and the second line, giving each text and its shadow the
 * same content, then fires the animation.
 */
#include "src/effects/ComboBanner.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "src/localization/LocalizationExtentions.h"

namespace Tilvane {

namespace {

using Localization::LocalizationExtentions;

// An empty tag clears what an earlier move left, a count above 0 is formatted into the text, and 0
// writes the tag's plain text.
void Write(Engine::Text* text, Engine::Text* shadow, const std::string& tag, int count) {
    for (Engine::Text* label : {text, shadow}) {
        if (!label) continue;
        if (tag.empty())
            label->SetText("");
        else if (count > 0)
            LocalizationExtentions::SetFormattedTextWithTag(label, tag, count);
        else
            LocalizationExtentions::SetTextWithTag(label, tag);
    }
}

}  // namespace

void ComboBanner::Show(const ComboStreak::Label& label) {
    if (label.Empty()) return;
    // A streak alone takes the title's place, in the title's size.
    const bool streakAlone = label.titleTag.empty();
    // With no title and a streak of 3, the title gets the streak text with 3 and the second line
    // is blanked.
    Write(txtTitle.Get(), txtTitleShadow.Get(), streakAlone ? label.streakTag : label.titleTag,
          streakAlone ? label.streakCount : 0);
    Write(txtStreak.Get(), txtStreakShadow.Get(), streakAlone ? "" : label.streakTag, label.streakCount);
    if (bannerAnim) bannerAnim->SetTrigger("Show");
}

}  // namespace Tilvane
