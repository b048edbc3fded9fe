#pragma once
#include <string>

#include "engine/core/VisualChange.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// A UI text label laid out in its rectangle (UTF-8 text, size in canvas units).
class Text : public Graphic {
public:
    ENGINE_COMPONENT_CLONE(Text)
    Text() {
        raycastTarget_ = false;
        drawnAs_ = Drawn::Text;
    }

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& t) { VisualChange::Set(text_, t); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int s) { VisualChange::Set(fontSize_, s > 0 ? s : 1); }
    bool Bold() const { return bold_; }
    void SetBold(bool b) { VisualChange::Set(bold_, b); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { VisualChange::Set(alignment_, a); }
    /// Wrap words onto more lines when the text is wider than the rectangle.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool w) { VisualChange::Set(wrap_, w); }
    /// Shrink the size (down to half) until the text fits the rectangle.
    bool BestFit() const { return bestFit_; }
    void SetBestFit(bool b) { VisualChange::Set(bestFit_, b); }

private:
    std::string text_;
    int fontSize_ = 48;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
    bool bestFit_ = true;
};

}  // namespace Engine
