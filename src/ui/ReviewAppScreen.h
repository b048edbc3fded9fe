#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Tilvane {

/// The review window: the rating chosen with the half stars, submitted to the store page when it reaches
/// the settings' threshold (which also records "AppRated"), or just closed.
class ReviewAppScreen : public Engine::Component {
public:
    ENGINE_COMPONENT_CLONE(ReviewAppScreen)
    ReviewAppScreen();

    void OnCloseButtonPressed();
    void OnSubmitButtonPressed();
    void NavigateToStore();

    Engine::Ref<Engine::Button> btnSubmitReview;
    float minRatingToSubmitReview = 4.5f;
    float currentRating = 0;

    void Start() override;

    static constexpr const char* kAppRated = "AppRated";
};

}  // namespace Tilvane
