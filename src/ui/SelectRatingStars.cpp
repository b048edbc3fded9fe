/*
 * Turns a pointer position into a rating in half-star steps. OnStarSelected finds the half under
 * the pointer and reads its index from the object's name, then ProcessStar repaints the row and
 * writes the rating to the review window.
 */
#include "src/ui/SelectRatingStars.h"

#include <charconv>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "src/ui/ReviewAppScreen.h"

namespace Tilvane {

void SelectRatingStars::OnStarSelected(const Engine::PointerEventData& e) {
    Engine::PointerDispatcher* dispatcher = Engine::PointerDispatcher::Current();
    if (!dispatcher) return;
    std::vector<Engine::SceneObject*> hits = dispatcher->RaycastAll(e.position);
    if (hits.empty()) return;
    // Only the front hit counts, so an object lying over the stars keeps them from being chosen.
    const std::string& name = hits.front()->Name();
    if (name.find("img-star") == std::string::npos) return;
    // A name that does not end in a number counts as the first half star.
    std::string digits = name;
    // "img-star-7" leaves "7", which is index 7 and a rating of 4.0.
    if (size_t at = digits.find(kStarPrefix); at != std::string::npos) digits.erase(at, std::string(kStarPrefix).size());
    int index = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), index).ec != std::errc()) index = 0;
    // A name beyond the row would read past it.
    if (index < 0 || index >= static_cast<int>(allStars.size())) return;
    ProcessStar(index);
}

void SelectRatingStars::ProcessStar(int starIndex) {
    const Engine::Image* star = allStars[static_cast<size_t>(starIndex)].Get();
    const Engine::Sprite* shown = star ? star->GetSprite() : nullptr;
    // An empty half fills together with all to its left; a filled one stays and those to its right
    // empty. Either way the half that was hit ends the filled run.
    if (shown && shown->name.find("empty") != std::string::npos)
        Fill(starIndex);
    else
        Empty(starIndex);
    if (reviewAppScreen) reviewAppScreen->currentRating = static_cast<float>(starIndex + 1) * 0.5f;
}

void SelectRatingStars::Fill(int starIndex) {
    for (int i = 0; i <= starIndex && i < static_cast<int>(allStars.size()); ++i)
        if (Engine::Image* star = allStars[static_cast<size_t>(i)].Get())
            star->SetSprite(i % 2 == 0 ? filledLeftStarSprite : filledRightStarSprite);
}

void SelectRatingStars::Empty(int starIndex) {
    for (int i = static_cast<int>(allStars.size()) - 1; i > starIndex; --i)
        if (Engine::Image* star = allStars[static_cast<size_t>(i)].Get())
            star->SetSprite(i % 2 == 0 ? emptyLeftStarSprite : emptyRightStarSprite);
}

}  // namespace Tilvane
