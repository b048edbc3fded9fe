/*
 * Lays out a square grid of cell copies and, for a continued game, puts the saved blocks and bombs
 * back on it. GenerateBoard works out the centre of the top left cell, steps right and down from
 * there, and stores each cell in the board rules under its row and column index. Saved content is
 * applied after all rows exist, because it is addressed by those indexes. OnBoardGridReady comes
 * last, as the rules derive their columns from the finished rows.
 */
#include "src/game/BoardGenerator.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "src/game/Block.h"
#include "src/game/BoardRules.h"
#include "src/game/ProgressData.h"
#include "src/themes/ThemeManager.h"
#include "src/ui/UIExtentions.h"

namespace Tilvane {

namespace {

// Empty parts are kept, so a part's position can serve as its column: "a,,b" gives three parts,
// and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// "True" or "False" in any case with white space around; anything else reads as false.
bool ParseBoolean(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string word = text.substr(b, e - b);
    // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
    // above 127 can become.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word == "true";
}

}  // namespace

// Distance from the middle of the line to the centre of its outermost cell. Three cells of 100
// with gaps of 10 span 320, so the result is 160 - 50 = 110 and the centres lie at -110, 0 and
// 110.
float BoardGenerator::StartPoint(float blockSize, int count, float blockSpace) {
    float total = static_cast<float>(count) * blockSize + static_cast<float>(count - 1) * blockSpace;
    return total * 0.5f - blockSize * 0.5f;
}

float BoardGenerator::GetStartPointX(float blockSize, int rowSize) const {
    const GameModeSettings* mode = Context().mode;
    // Negative because columns are laid from left to right, while GetStartPointY stays positive
    // and rows are laid downwards.
    return -StartPoint(blockSize, rowSize, mode ? mode->blockSpace : 0.0f);
}

float BoardGenerator::GetStartPointY(float blockSize, int columnSize) const {
    const GameModeSettings* mode = Context().mode;
    return StartPoint(blockSize, columnSize, mode ? mode->blockSpace : 0.0f);
}

Engine::RectTransform* BoardGenerator::GetBlockInsideGrid() {
    if (!blockTemplate || !blockRoot) return nullptr;
    Engine::SceneObject* copy = GetSceneObject()->GetScene()->Instantiate(*blockTemplate, blockRoot.Get(), false);
    copy->GetTransform()->SetLocalScale(Engine::Vector3::One());
    return copy->GetRectTransform();
}

void BoardGenerator::GenerateBoard(const ProgressData* progressData) {
    const PlayContext context = Context();
    BoardRules* gamePlay = context.rules;
    // Leaves before anything is cleared, so a call that lacks one of these keeps the rows it
    // found.
    if (!context.mode || !gamePlay || !blockTemplate || !blockRoot) return;
    const int n = static_cast<int>(context.mode->boardSize);
    const float s = context.mode->blockSize;
    // The step from one cell centre to the next: edge plus gap.
    const float p = s + context.mode->blockSpace;
    const float x0 = GetStartPointX(s, n);
    const float y0 = GetStartPointY(s, n);

    gamePlay->allRows.clear();
    gamePlay->allColumns.clear();

    const Block* templateBlock = blockTemplate->GetComponent<Block>();
    const std::string defaultTag = templateBlock ? templateBlock->defaultSpriteTag : std::string();
    ThemeManager* theme = ThemeManager::Instance();
    // Looked up once from the template's tag and shared by all cells as their empty background.
    const Engine::Sprite* emptySprite = theme ? theme->GetBlockSpriteWithTag(defaultTag) : nullptr;

    float y = y0;
    for (int r = 0; r < n; ++r) {
        BoardRules::Line row;
        row.reserve(static_cast<size_t>(n));
        float x = x0;
        for (int c = 0; c < n; ++c) {
            Engine::RectTransform* rect = GetBlockInsideGrid();
            if (!rect) return;
            Engine::SceneObject* cellObject = rect->GetSceneObject();
            rect->SetLocalPosition({x, y, 0});
            rect->SetSizeDelta({s, s});
            if (auto* collider = cellObject->GetComponent<Engine::BoxCollider2D>()) collider->SetSize({s, s});
            if (auto* background = cellObject->GetComponent<Engine::Image>()) background->SetSprite(emptySprite);
            cellObject->SetName("block-" + std::to_string(r) + std::to_string(c));
            cellObject->SetActive(true);
            Block* cell = cellObject->GetComponent<Block>();
            cell->SetRowId(r);
            cell->SetColumnId(c);
            x += p;
            // Appended in column order, so that allRows[r][c] is the cell with row id r and column
            // id c.
            row.emplace_back(cell);
            cell->assignedSpriteTag = cell->defaultSpriteTag;
        }
        gamePlay->allRows.push_back(std::move(row));
        y -= p;
    }

    if (progressData) {
        for (size_t r = 0; r < progressData->gridData.size(); ++r) {
            // Saved rows and columns beyond the board are ignored; where the save is shorter, the
            // remaining cells stay empty.
            if (static_cast<int>(r) >= n) break;
            std::vector<std::string> parts = Split(progressData->gridData[r], ',');
            for (size_t c = 0; c < parts.size() && static_cast<int>(c) < n; ++c)
                SetBlockStatus(gamePlay->allRows[r][c].Get(), parts[c]);
        }
        for (const BombInfo& bomb : progressData->allBombInfo) {
            // A bomb outside the board cannot come from a real game; it is dropped.
            if (bomb.rowId < 0 || bomb.rowId >= n || bomb.columnId < 0 || bomb.columnId >= n) continue;
            if (Block* cell = gamePlay->allRows[static_cast<size_t>(bomb.rowId)][static_cast<size_t>(bomb.columnId)].Get())
                cell->PlaceBomb(bomb.remainCounter);
        }
    }

    // Must follow the loops above, since the columns are built from allRows as it stands at this
    // moment.
    gamePlay->OnBoardGridReady();
}

// "True-x" leaves the cell free and "False-x" places a block with the tag "x". Only the part
// between the first and second dash is used as the tag, so a tag must not contain a dash.
void BoardGenerator::SetBlockStatus(Block* block, const std::string& statusData) {
    if (!block) return;
    std::vector<std::string> parts = Split(statusData, '-');
    // Without a tag the text cannot come from a real game; the cell stays empty.
    if (parts.size() < 2) return;
    // Anything that does not read as true counts as occupied.
    if (!ParseBoolean(parts[0])) block->PlaceBlock(parts[1]);
}

void BoardGenerator::ResetGame() {
    // The rows in the board rules still refer to these cells, which is why BoardRules::ResetGame
    // empties its lists right after this call.
    if (blockRoot) UIExtentions::ClearAllChild(blockRoot.Get());
}

}  // namespace Tilvane
