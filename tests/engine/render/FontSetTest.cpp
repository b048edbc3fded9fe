// Text shown at ever new sizes (a label growing in an animation, one shrinking to fit) must not keep a face
// open for every size it passed through.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontSet.h"

namespace EngineTests {
namespace {

TEST(FontSetTest, TrimClosesTheFacesUsedLongestAgoAndKeepsTheRest) {
    Engine::FontSet fonts;
    std::string error;
    ASSERT_TRUE(fonts.Load(&error)) << error;
    for (int size = 10; size < 70; ++size) ASSERT_TRUE(fonts.Get(size, size % 2 == 0));
    ASSERT_TRUE(fonts.Get(10, true));  // the first opened, used again last
    EXPECT_EQ(fonts.OpenCount(), 60u);

    fonts.Trim(8);
    EXPECT_EQ(fonts.OpenCount(), 8u);
    // The faces kept are the most recent ones: asking for them again opens nothing.
    for (int size : {10, 63, 64, 65, 66, 67, 68, 69}) ASSERT_TRUE(fonts.Get(size, size % 2 == 0));
    EXPECT_EQ(fonts.OpenCount(), 8u);
    // A closed face opens again and measures as before.
    int width = 0, again = 0;
    ASSERT_EQ(TTF_SizeUTF8(fonts.Get(64, true), "Score 1250", &width, nullptr), 0);
    fonts.Trim(0);
    EXPECT_EQ(fonts.OpenCount(), 0u);
    ASSERT_EQ(TTF_SizeUTF8(fonts.Get(64, true), "Score 1250", &again, nullptr), 0);
    EXPECT_EQ(again, width);
    fonts.Trim();  // under the default bound: nothing closes
    EXPECT_EQ(fonts.OpenCount(), 1u);
}

}  // namespace
}  // namespace EngineTests
