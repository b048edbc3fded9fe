#pragma once
#include <string>
#include <vector>

#include "engine/backend/headless/LineSource.h"

namespace Engine {

/// Lines from a text in memory (tests, generated scripts). A source kept open can be appended to while it
/// is read, and reports Pending when it runs dry until it is closed.
class TextLineSource : public LineSource {
public:
    explicit TextLineSource(const std::string& text = {}, bool keepOpen = false) : closed_(!keepOpen) {
        Append(text);
    }
    /// Adds the lines of `text` after those not yet read.
    void Append(const std::string& text);
    /// Once closed, running out of lines is the end; until then it is Pending.
    void Close() { closed_ = true; }

    Status Next(std::string& line, bool wait) override;
    const std::string& Error() const override { return error_; }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
    bool closed_;
    std::string error_;
};

}  // namespace Engine
