#pragma once

namespace Engine::ProcessMemory {

/// Sprite pieces and text lines are pixel buffers made and freed all game long. By default glibc raises its
/// threshold for mapping large blocks to the largest block freed, after which such buffers come from the
/// heap, whose holes it never gives back: resident memory crept up by tens of megabytes over a long game.
/// A fixed threshold maps a large buffer on its own (unless the heap has free room for it) and returns it
/// when freed. Call it once, early.
void KeepLargeBlocksMapped();

/// Gives the system back the free pages inside the heap. Pieces and text lines of all sizes come and go as
/// the screens change, and the holes they leave stay resident otherwise. Costs a millisecond or two.
void ReturnFreePages();

/// When a frame loop returns the free pages: every few seconds, preferably after a frame that showed
/// nothing new (it has time to spare), at the latest after twice that while every frame changes.
class FreePageSchedule {
public:
    /// Times in seconds on a clock that only goes forward; the count starts at `start`.
    explicit FreePageSchedule(double start) : last_(start) {}
    /// Returns the pages when they are due.
    void AfterFrame(double now, bool showedSomething);

private:
    double last_;
};

}  // namespace Engine::ProcessMemory
