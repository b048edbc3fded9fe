#pragma once

namespace Tilvane {

/// The start of every button handler: the input gate must admit the press (closing it for 0.25 s), then
/// the press feedback plays. A refused press does nothing.
class PressGuard {
public:
    /// Whether the handler may go on; plays the feedback when it may.
    static bool Admit();
    /// The same, also blocking touch for 0.25 s between the gate and the feedback.
    static bool AdmitAndBlock();

    static constexpr float kDelay = 0.25f;
};

}  // namespace Tilvane
