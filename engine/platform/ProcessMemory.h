#pragma once

namespace Engine::ProcessMemory {

/// Sprite pieces and text lines are pixel buffers made and freed all game long. By default glibc raises its
/// threshold for mapping large blocks to the largest block freed, after which such buffers come from the
/// heap, whose holes it never gives back: resident memory crept up by tens of megabytes over a long game.
/// A fixed threshold keeps every large buffer mapped on its own and returned when freed. Call it once, early.
void KeepLargeBlocksMapped();

/// Gives the system back the free pages inside the heap. Pieces and text lines of all sizes come and go as
/// the screens change, and the holes they leave stay resident otherwise. Costs about a millisecond.
void ReturnFreePages();

}  // namespace Engine::ProcessMemory
