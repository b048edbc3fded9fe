/*
 * Cuts text at newlines into a growing list, read by an index that only moves forward.
 */
#include "engine/backend/headless/TextLineSource.h"

namespace Engine {

void TextLineSource::Append(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // "a\n\nb\n" gives "a", "" and "b"; the final newline adds no empty line.
        if (end == std::string::npos) end = text.size();
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

LineSource::Status TextLineSource::Next(std::string& line, bool /*wait*/) {
    if (next_ < lines_.size()) {
        line = lines_[next_++];
        return Status::Line;
    }
    return closed_ ? Status::End : Status::Pending;
}

}  // namespace Engine
