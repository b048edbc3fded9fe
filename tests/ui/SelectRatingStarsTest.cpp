#include "src/ui/SelectRatingStars.h"

#include <gtest/gtest.h>

#include "src/ui/ReviewAppScreen.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace Tilvane {
namespace {

// A half star whose name reads past the row (a window that names more stars than it lists) is ignored
// instead of reading beyond the list; a name without a number counts as the first half.
TEST(SelectRatingStarsTest, AStarNamedBeyondTheRowIsIgnored) {
    Engine::Testing::UiScene ui;
    Engine::SceneObject* row = ui.AddImage("Stars", nullptr, {0, 0}, {600, 200});
    row->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    auto* review = row->AddComponent<ReviewAppScreen>();
    auto* stars = row->AddComponent<SelectRatingStars>();
    stars->reviewAppScreen = review;
    Engine::Sprite empty, filled;
    empty.name = "star_left_empty";
    filled.name = "star_left_filled";
    stars->emptyLeftStarSprite = stars->emptyRightStarSprite = &empty;
    stars->filledLeftStarSprite = stars->filledRightStarSprite = &filled;
    for (auto [name, x] : {std::pair{"img-star-0", -200.0f}, {"img-star-1", -100.0f}, {"img-star-12", 100.0f},
                           {"img-star-x", 200.0f}}) {
        auto* image = ui.AddImage(name, row, {x, 0}, {90, 180})->GetComponent<Engine::Image>();
        image->SetSprite(&empty);
        if (std::string(name) != "img-star-12" && std::string(name) != "img-star-x") stars->allStars.emplace_back(image);
    }
    ui.Frame();
    auto tapAt = [&](float x) {
        ui.Pointer(Engine::PointerAction::Down, {540 + x, 960});
        ui.Frame();
        ui.Pointer(Engine::PointerAction::Up, {540 + x, 960});
        ui.Frame();
    };
    tapAt(100);
    EXPECT_EQ(review->currentRating, 0.0f);
    tapAt(-100);
    EXPECT_EQ(review->currentRating, 1.0f);
    tapAt(200);
    EXPECT_EQ(review->currentRating, 0.5f) << "a name without a number counts as the first half";
}

}  // namespace
}  // namespace Tilvane
