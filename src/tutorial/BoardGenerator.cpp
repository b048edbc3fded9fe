/*
 * Locks the whole board once it is built, then opens one line per step, so that pieces can only go
 * where the step wants them. GenerateBoard must run before UpdateBoardForTutorial, since it locks
 * every cell again.
 */
#include "src/tutorial/BoardGenerator.h"

#include "src/game/BoardRules.h"
#include "src/tutorial/Block.h"
#include "src/tutorial/GamePlayUI.h"

namespace Tilvane::Tutorial {

namespace {

void ForLine(const BoardRules::Line& line, void (Block::*change)()) {
    // The cast skips empty references and cells that are not tutorial blocks.
    for (auto& cell : line)
        if (auto* block = dynamic_cast<Block*>(cell.Get())) (block->*change)();
}

}  // namespace

PlayContext BoardGenerator::Context() const { return GamePlayUI::Context(); }

Engine::SceneObject* BoardGenerator::HighlightFrame() const {
    GamePlayUI* ui = GamePlayUI::Instance();
    return ui ? ui->boardHighlightImage.Get() : nullptr;
}

void BoardGenerator::GenerateBoard() {
    Tilvane::BoardGenerator::GenerateBoard(nullptr);
    if (BoardRules* rules = Context().rules)
        for (const BoardRules::Line& row : rules->allRows) ForLine(row, &Block::Lock);
}

void BoardGenerator::UpdateBoardForTutorial(int step) {
    BoardRules* rules = Context().rules;
    if (!rules) return;
    const int middle = rules->BoardSize() / 2;
    Engine::SceneObject* frame = HighlightFrame();
    if (step == 1) {
        ForLine(rules->GetEntirColumn(middle), &Block::Open);
        if (frame) frame->SetActive(true);
    } else if (step == 2) {
        // Locked first, so that the centre cell, in both lines, ends open.
        ForLine(rules->GetEntirColumn(middle), &Block::Lock);
        ForLine(rules->GetEntireRow(middle), &Block::Open);
        if (frame) frame->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    }
}

}  // namespace Tilvane::Tutorial
