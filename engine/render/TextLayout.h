#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine {

/// How wide a line of text is and how tall lines are, at a pixel size (the font library behind it).
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int Width(std::string_view line, int pixelSize, bool bold) = 0;
    /// Distance from one baseline to the next.
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    /// Height of one line's box.
    virtual int LineHeight(int pixelSize, bool bold) = 0;
};

/// Lines of a label placed in its box, in pixels with the origin at the box's top left and y downwards.
struct TextLayout {
    struct Line {
        std::string text;
        float x = 0, y = 0;
        int width = 0;
    };
    int pixelSize = 0;
    int lineHeight = 0;
    std::vector<Line> lines;

    /// Breaks `text` into lines (at newlines, and at spaces when wrapping, splitting a word that is wider
    /// than the box on its own), shrinks the size when best fit asks for it (down to half the requested size,
    /// until the block fits the box), then aligns each line and the block.
    static TextLayout Build(const std::string& text, int pixelSize, bool bold, float boxWidth,
                            float boxHeight, bool wrap, bool bestFit, TextAnchor alignment,
                            TextMeasurer& measurer);
};

}  // namespace Engine
