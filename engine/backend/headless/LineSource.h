#pragma once
#include <string>

namespace Engine {

/// Where a script runner takes its command lines from: a script file, standard input, a text in memory, or a
/// generator such as an autoplayer.
class LineSource {
public:
    enum class Status {
        Line,     ///< `line` holds the next line, without its line end
        Pending,  ///< no whole line yet (only when not waiting)
        End,      ///< no more lines
        Failed,   ///< the source cannot be read; see Error()
    };

    virtual ~LineSource() = default;
    /// The next line. With `wait` false it returns Pending rather than block for input (a real-time loop).
    virtual Status Next(std::string& line, bool wait) = 0;
    virtual const std::string& Error() const = 0;
};

}  // namespace Engine
