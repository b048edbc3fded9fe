#pragma once
#include <array>
#include <string>

namespace Tilvane {

/// Counts clears on consecutive moves: a move that clears lines extends the streak, a move that clears none
/// ends it. It only says what a move deserves to be told; scoring knows nothing of it.
class ComboStreak {
public:
    /// What one move earned: the lines it cleared and the length of the streak it is part of (0 without
    /// lines, 1 for a clear after a move without one).
    struct Move {
        int lines = 0;
        int streak = 0;
    };
    /// The words shown for a move: a title and a second line, each a localization tag ("" for none), and the
    /// number that goes into the second line.
    struct Label {
        std::string titleTag;
        std::string streakTag;
        int streakCount = 0;
        bool Empty() const { return titleTag.empty() && streakTag.empty(); }
    };

    /// The streak moves on with a move that cleared `lines` lines.
    Move OnMove(int lines);
    /// A new game: no streak.
    void Reset() { streak_ = 0; }
    int Streak() const { return streak_; }

    /// Two or more lines at once name their count ("DOUBLE", "TRIPLE", and one word for four and more); a
    /// streak of two or more says "COMBO ×N", as the second line under a count or alone.
    static Label LabelFor(Move move);

    /// Lines at once and moves in a streak from which a move is worth a word.
    static constexpr int kMultiLines = 2;
    static constexpr int kStreakMoves = 2;
    /// The title's tags for 2, 3, and 4 or more lines; the second line's tag, with "{0}" for the streak.
    static constexpr std::array<const char*, 3> kTitleTags = {"txtComboLines2", "txtComboLines3",
                                                              "txtComboLines4"};
    static constexpr const char* kStreakTag = "txtComboStreak";

private:
    int streak_ = 0;
};

}  // namespace Tilvane
