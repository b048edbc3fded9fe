#pragma once

namespace Tilvane {

/// When the game has finished with a move, as automation waits for it.
class MoveSettling {
public:
    /// Nothing of the last move is still under way: no line is clearing, the tray's refill and its fit check
    /// have run, and every shape in the tray rests in its slot (no slide, return or turn still moving it).
    static bool Settled();
    /// Every shape in the tray rests in its slot.
    static bool TrayAtRest();
    /// No line of the board is still clearing.
    static bool LinesCleared();
    /// The tray's refill or its fit check is still to come.
    static bool TrayWorkPending();

    /// Operation names of the tray's delayed calls.
    static constexpr const char* kRefill = "UpdateShapeContainers";
    static constexpr const char* kFitCheck = "CheckAllShapesCanbePlaced";
};

}  // namespace Tilvane
