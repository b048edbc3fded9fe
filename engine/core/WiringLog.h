#pragma once
#include <string>
#include <vector>

namespace Engine {

/// Where wiring faults go: a reference that resolves to nothing, a handler or operation that is not
/// registered, a manager that is missing. Each distinct message is written once to standard error and
/// kept, so that automation can show it (`dump`'s `errors`) and a scenario fails loudly instead of a
/// button silently doing nothing.
class WiringLog {
public:
    /// Records `message` unless the same text was reported already.
    static void Report(const std::string& message);
    /// Every distinct fault reported since the last Clear, in order.
    static const std::vector<std::string>& Faults() { return faults_; }
    static void Clear() { faults_.clear(); }

private:
    static inline std::vector<std::string> faults_;
};

}  // namespace Engine
