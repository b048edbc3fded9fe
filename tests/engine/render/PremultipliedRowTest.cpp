// Storing a row of premultiplied sums gives the same bytes two pixels at a time (where the processor has
// AVX2) as one at a time, and keeps the pixel rules: clamped, unpremultiplied, zero when nearly clear.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "engine/render/PremultipliedRow.h"

namespace EngineTests {
namespace {

using Engine::PremultipliedRow::Pixel;

TEST(PremultipliedRowTest, TwoAtATimeGivesTheBytesOfOneAtATime) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(-0.05f, 1.05f);  // a little outside, as sums of taps can be
    std::vector<Pixel> sums;
    for (int i = 0; i < 20000; ++i) {
        const float a = i % 7 == 0 ? float(random() % 4) * 4e-6f : unit(random);  // some all but clear
        sums.push_back(Pixel{unit(random) * a, unit(random) * a, unit(random) * a, a});
    }
    // Exact halves and whole values, where a rounding that differs would show.
    for (int v = 0; v < 256; ++v) {
        sums.push_back(Pixel{(v + 0.5f) / 255, v / 255.0f, (v - 0.5f) / 255, 1});
        sums.push_back(Pixel{(v + 0.5f) / 255 * 0.5f, v / 255.0f * 0.5f, 0, 0.5f});
    }
    for (bool argb : {false, true})
        for (int w : {int(sums.size()), 1, 2, 3, 7}) {
            std::vector<uint32_t> wide(static_cast<size_t>(w)), narrow(static_cast<size_t>(w));
            const uint32_t wideAlphas = Engine::PremultipliedRow::Store(sums.data(), w, wide.data(), argb);
            const uint32_t narrowAlphas =
                Engine::PremultipliedRow::StoreOneByOne(sums.data(), w, narrow.data(), argb);
            EXPECT_EQ(wideAlphas, narrowAlphas) << w;
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(wide[size_t(x)], narrow[size_t(x)])
                    << "pixel " << x << " of " << w << ", argb " << argb;
        }
}

TEST(PremultipliedRowTest, APixelIsClampedUnpremultipliedAndZeroWhenNearlyClear) {
    auto bytes = [](uint32_t p) {
        std::array<int, 4> c{};
        for (int i = 0; i < 4; ++i) c[size_t(i)] = int(p >> (8 * i) & 255);
        return c;
    };
    const std::vector<Pixel> sums = {Pixel{0.25f, 0.125f, 0.5f, 0.5f}, Pixel{1.2f, -0.1f, 0.5f, 1},
                                     Pixel{0.3f, 0.2f, 0.1f, 0}};
    std::vector<uint32_t> line(3), argbLine(3);
    const uint32_t alphas = Engine::PremultipliedRow::Store(sums.data(), 3, line.data(), false);
    Engine::PremultipliedRow::Store(sums.data(), 3, argbLine.data(), true);
    EXPECT_EQ(bytes(line[0]), (std::array<int, 4>{128, 64, 255, 128}));  // halves round away from zero
    EXPECT_EQ(bytes(line[1]), (std::array<int, 4>{255, 0, 128, 255}));
    EXPECT_EQ(line[2], 0u);
    EXPECT_EQ(bytes(argbLine[0]), (std::array<int, 4>{255, 64, 128, 128}));  // blue, green, red, alpha
    EXPECT_NE(alphas >> 24, 0xffu) << "not every pixel is opaque";
    EXPECT_EQ(Engine::PremultipliedRow::Store(sums.data() + 1, 1, line.data(), false) >> 24, 0xffu);
}

}  // namespace
}  // namespace EngineTests
