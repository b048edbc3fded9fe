#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Tilvane {

class ReviewAppScreen;

/// The row of half stars of the review window: a press or a drag over them chooses a rating from 0.5 to 5.
/// The filled halves always run unbroken from the left. Each half's object is named "img-star-" and its
/// position in `allStars`.
class SelectRatingStars : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IDragHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IEndDragHandler,
                          public Engine::IPointerUpHandler,
                          public Engine::IPointerClickHandler {
public:
    ENGINE_COMPONENT_CLONE(SelectRatingStars)

    void OnPointerDown(const Engine::PointerEventData& e) override { OnStarSelected(e); }
    void OnDrag(const Engine::PointerEventData& e) override { OnStarSelected(e); }
    void OnBeginDrag(const Engine::PointerEventData&) override {}
    void OnEndDrag(const Engine::PointerEventData&) override {}
    void OnPointerUp(const Engine::PointerEventData&) override {}
    void OnPointerClick(const Engine::PointerEventData&) override {}

    void OnStarSelected(const Engine::PointerEventData& e);
    void ProcessStar(int starIndex);
    void Fill(int starIndex);
    void Empty(int starIndex);

    Engine::Ref<ReviewAppScreen> reviewAppScreen;
    const Engine::Sprite* emptyLeftStarSprite = nullptr;
    const Engine::Sprite* emptyRightStarSprite = nullptr;
    const Engine::Sprite* filledLeftStarSprite = nullptr;
    const Engine::Sprite* filledRightStarSprite = nullptr;
    std::vector<Engine::Ref<Engine::Image>> allStars;

    static constexpr const char* kStarPrefix = "img-star-";
};

}  // namespace Tilvane
