#include <gtest/gtest.h>

#include "engine/render/raster/ContactSheet.h"

namespace EngineTests {
namespace {

using Engine::ContactSheet;
using Engine::PixelImage;
using Engine::RasterColor;

TEST(ContactSheetTest, ImagesSitCentredInTheirCellsAndLargeOnesShrinkToFit) {
    PixelImage small(10, 10), wide(300, 100);
    small.Clear({1, 0, 0, 1});
    wide.Clear({0, 1, 0, 1});
    const RasterColor dark{0, 0, 0.2f, 1}, light{0, 0, 0.3f, 1};
    const PixelImage sheet = ContactSheet::Compose({&small, &wide, nullptr}, 100, 2, dark, light);
    ASSERT_EQ(sheet.Width(), 2 * 104 + 4);
    ASSERT_EQ(sheet.Height(), 2 * 104 + 4);
    // Cell 0 starts at (4, 4): the small image sits in its middle.
    EXPECT_GT(sheet.At(4 + 50, 4 + 50).r, 0.99f);
    EXPECT_LT(sheet.At(4 + 40, 4 + 40).r, 0.01f);
    // Cell 1 starts at (108, 4): the wide image spans the cell's width at a third of its height.
    EXPECT_GT(sheet.At(108 + 1, 4 + 50).g, 0.99f);
    EXPECT_GT(sheet.At(108 + 98, 4 + 50).g, 0.99f);
    EXPECT_LT(sheet.At(108 + 50, 4 + 20).g, 0.01f);
    // The empty third cell still shows its checkerboard.
    EXPECT_GT(sheet.At(4 + 10, 108 + 10).b, 0.1f);
}

}  // namespace
}  // namespace EngineTests
