/*
 * Checks that setting a width or height changes the resulting rect, not just the raw size delta,
 * on a child whose horizontal anchors stretch.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/utils/RectTransfromUtils.h"

namespace {

using Tilvane::Utils::RectTransfromUtils;

TEST(RectTransfromUtilsTest, SetsOneDimensionOfTheCurrentSizeKeepingTheOther) {
    Engine::Scene scene;
    auto* parent = scene.CreateObject("panel", nullptr, true)->GetRectTransform();
    parent->SetSizeDelta({400, 300});
    auto* child = scene.CreateObject("stretched", parent->GetSceneObject(), true)->GetRectTransform();
    // Stretched over the parent's width with a 50 margin each side: its width is 300, not its size delta.
    child->SetAnchors({0, 0.5f}, {1, 0.5f});
    child->SetSizeDelta({-100, 80});

    // The vertical anchors coincide, so height equals its size delta. Width must stay 300: storing
    // 300 as the horizontal delta would give 400 + 300 = 700.
    RectTransfromUtils::SetNewHeight(child, 120);
    EXPECT_FLOAT_EQ(child->GetRect().width, 300);
    EXPECT_FLOAT_EQ(child->GetRect().height, 120);
    RectTransfromUtils::SetNewWidth(child, 250);
    EXPECT_FLOAT_EQ(child->GetRect().width, 250);
    EXPECT_FLOAT_EQ(child->GetRect().height, 120);
    RectTransfromUtils::SetNewWidth(nullptr, 10);  // ignored
}

}  // namespace
