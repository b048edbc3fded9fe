/*
 * Checks that replacing one vector component leaves the others alone, and that the scale factor of
 * a transform multiplies the local scales above it in the hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/utils/VectorUtils.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Tilvane::Utils::VectorUtils;

TEST(VectorUtilsTest, ReplacesOneComponent) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorUtils::WithNewX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(VectorUtils::WithNewY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(VectorUtils::WithNewZ(v, 9), Vector3(1, 2, 9));
    const Vector2 w{1, 2};
    EXPECT_EQ(VectorUtils::WithNewX(w, 9), Vector2(9, 2));
    EXPECT_EQ(VectorUtils::WithNewY(w, 9), Vector2(1, 9));
}

TEST(VectorUtilsTest, ScaleFactorIsTheProductOfTheAncestorsScalesOnly) {
    Engine::Scene scene;
    auto* root = scene.CreateObject("root");
    auto* middle = scene.CreateObject("middle", root);
    auto* leaf = scene.CreateObject("leaf", middle);
    root->GetTransform()->SetLocalScale({2, 3, 1});
    middle->GetTransform()->SetLocalScale({0.5f, 2, 4});
    leaf->GetTransform()->SetLocalScale({7, 7, 7});

    // Per axis, root times middle: 2 * 0.5 = 1, 3 * 2 = 6, 1 * 4 = 4. The leaf's own 7s must not
    // enter, or the result would be (7, 42, 28).
    EXPECT_EQ(VectorUtils::GetGlobalToLocalScaleFactor(leaf->GetTransform()), Vector3(1, 6, 4));
    EXPECT_EQ(VectorUtils::GetGlobalToLocalScaleFactor(middle->GetTransform()), Vector3(2, 3, 1));
    // With no ancestors the product is empty, so the factor is one on each axis; a null transform
    // gives the same neutral value.
    EXPECT_EQ(VectorUtils::GetGlobalToLocalScaleFactor(root->GetTransform()), Vector3::One());
    EXPECT_EQ(VectorUtils::GetGlobalToLocalScaleFactor(nullptr), Vector3::One());
}

}  // namespace
