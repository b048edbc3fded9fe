#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// The drawable area the back end gives the game, in pixels, and its safe area (origin bottom left).
struct Screen {
    static int Width() { return width_; }
    static int Height() { return height_; }
    static Rect SafeArea() { return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    static float Dpi() { return dpi_; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }
    static void SetSafeArea(Rect r) { safeArea_ = r; }
    static void SetDpi(float d) { dpi_ = d; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{};
    static inline float dpi_ = 160;
};

}  // namespace Engine
