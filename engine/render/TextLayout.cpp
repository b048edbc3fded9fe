/*
 * Turns a label's text into placed lines in two stages. Breaker cuts the text into paragraphs and
 * wraps them, and Measure adds the widths and total height for one font size. Build repeats that
 * at smaller sizes when best fit is on and the block is too big, then places the lines of the last
 * accepted block. All sizes come from the TextMeasurer, so the result is only as exact as its
 * numbers.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Steps over UTF-8 continuation bytes (10xxxxxx), so a cut never lands inside a character.
size_t NextCodepoint(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

struct Breaker {
    TextMeasurer& measurer;
    int size;
    bool bold;
    float maxWidth;
    bool wrap;

    int Width(std::string_view s) const { return measurer.Width(s, size, bold); }

    // Splits a word that cannot fit on any line into pieces that do (at least one codepoint each).
    void SplitLongWord(std::string_view word, std::vector<std::string>& out, std::string& current) const {
        size_t start = 0;
        while (start < word.size()) {
            // The first codepoint is taken unmeasured, which guarantees progress even in a box
            // narrower than one character.
            size_t end = NextCodepoint(word, start);
            while (end < word.size()) {
                size_t next = NextCodepoint(word, end);
                if (Width(word.substr(start, next - start)) > maxWidth) break;
                end = next;
            }
            if (end >= word.size()) {
                // The last piece stays open so the next word can join it. At 10 pixels a letter
                // and a width of 35, "abcdefgh" puts "abc" and "def" in out and leaves "gh" in
                // current.
                current = std::string(word.substr(start));
                return;
            }
            out.emplace_back(word.substr(start, end - start));
            start = end;
        }
    }

    void Paragraph(std::string_view para, std::vector<std::string>& out) const {
        if (!wrap || maxWidth <= 0) {
            out.emplace_back(para);
            return;
        }
        std::string current;
        size_t i = 0;
        // The end position is included so that an empty paragraph still passes through once and
        // yields one empty line, which keeps blank lines in the height.
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            if (sp == std::string_view::npos) sp = para.size();
            std::string_view word = para.substr(i, sp - i);
            std::string candidate = current.empty() ? std::string(word) : current + " " + std::string(word);
            if (Width(candidate) <= maxWidth) {
                current = std::move(candidate);
            } else {
                if (!current.empty()) out.push_back(std::move(current));
                // A moved-from string has unspecified content, and SplitLongWord or the next word
                // expects an empty start.
                current.clear();
                if (Width(word) > maxWidth)
                    SplitLongWord(word, out, current);
                else
                    current = std::string(word);
            }
            i = sp + 1;
        }
        out.push_back(std::move(current));
    }

    std::vector<std::string> Lines(std::string_view text) const {
        std::vector<std::string> out;
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string_view para =
                text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            // Text with CR LF line ends would otherwise carry the CR into measuring and drawing.
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            Paragraph(para, out);
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
        return out;
    }
};

struct Block {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int maxWidth = 0;
    int height = 0;
};

Block Measure(const std::string& text, int size, bool bold, float boxWidth, bool wrap, TextMeasurer& m) {
    Block b;
    b.lines = Breaker{m, size, bold, boxWidth, wrap}.Lines(text);
    for (auto& l : b.lines) {
        int w = l.empty() ? 0 : m.Width(l, size, bold);
        b.widths.push_back(w);
        b.maxWidth = std::max(b.maxWidth, w);
    }
    int n = int(b.lines.size());
    // Only the gaps between lines use the skip; three lines with skip 20 and height 24 make 2 × 20
    // + 24 = 64.
    b.height = n == 0 ? 0 : m.LineSkip(size, bold) * (n - 1) + m.LineHeight(size, bold);
    return b;
}

// Measured sizes are whole pixels, so a box 99.2 wide accepts a line of 100.
bool Fits(const Block& b, float w, float h) { return b.maxWidth <= std::ceil(w) && b.height <= std::ceil(h); }

}  // namespace

TextLayout TextLayout::Build(const std::string& text, int pixelSize, bool bold, float boxWidth,
                             float boxHeight, bool wrap, bool bestFit, TextAnchor alignment,
                             TextMeasurer& measurer) {
    int size = std::max(1, pixelSize);
    Block block = Measure(text, size, bold, boxWidth, wrap, measurer);
    if (bestFit && !Fits(block, boxWidth, boxHeight)) {
        const int smallest = std::max(1, pixelSize / 2);
        // Sizes scale text almost linearly: jump to the estimate, then step down until it fits.
        float k = 1;
        // The tighter side decides. Unwrapped text at size 40, 160 wide in a box of 100, gives
        // 0.625 and a first try of 25. Wrapped text four times too high gives 0.25, whose root 0.5
        // leads to 20.
        if (block.maxWidth > 0) k = std::min(k, boxWidth / float(block.maxWidth));
        if (block.height > 0) k = std::min(k, boxHeight / float(block.height));
        // Wrapped text reflows into fewer, longer lines, so its needed shrink is closer to the square root.
        float estimate = wrap ? std::sqrt(std::max(k, 0.0f)) : std::max(k, 0.0f);
        int candidate = std::clamp(int(std::floor(size * estimate)), smallest, std::max(smallest, size - 1));
        if (candidate < size) {
            while (true) {
                block = Measure(text, candidate, bold, boxWidth, wrap, measurer);
                size = candidate;
                // The smallest size is accepted even if it does not fit, so the text may still
                // overflow.
                if (Fits(block, boxWidth, boxHeight) || candidate <= smallest) break;
                // Steps are a 24th of the size, 72 to 69 for example, and one pixel below 48.
                candidate = std::max(smallest, candidate - std::max(1, candidate / 24));
            }
            // Grow back while the next size still fits (the estimate may undershoot).
            while (size + 1 < pixelSize) {
                // This also recovers sizes the larger steps skipped. The requested size is left
                // out because it has already failed.
                Block bigger = Measure(text, size + 1, bold, boxWidth, wrap, measurer);
                if (!Fits(bigger, boxWidth, boxHeight)) break;
                block = std::move(bigger);
                ++size;
            }
        }
    }

    TextLayout layout;
    layout.pixelSize = size;
    layout.lineHeight = measurer.LineHeight(size, bold);
    const int skip = measurer.LineSkip(size, bold);
    const int column = int(alignment) % 3;  // left, centre, right
    const int row = int(alignment) / 3;     // upper, middle, lower
    // A block higher than its box gets a negative top: 64 in a box of 50 starts at -7 in the
    // middle row, spilling equally both ways.
    float top = row == 0 ? 0 : (row == 1 ? (boxHeight - block.height) / 2 : boxHeight - block.height);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        // Empty lines are not stored, but i still counts them, so the lines below keep their gap.
        if (block.lines[i].empty()) continue;
        int w = block.widths[i];
        float x = column == 0 ? 0 : (column == 1 ? (boxWidth - w) / 2 : boxWidth - w);
        layout.lines.push_back({block.lines[i], x, top + float(i) * skip, w});
    }
    return layout;
}

}  // namespace Engine
