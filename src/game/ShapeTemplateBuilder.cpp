/*
 * Builds the scene objects that shapes are made from. CreateTemplate makes a root sized to the
 * grid, fills it with one child per cell, and adds the BlockShape that carries the grid's
 * dimensions. CreateTemplates repeats this for a list and indexes the roots by id.
 */
#include "src/game/ShapeTemplateBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/game/BlockShape.h"
#include "src/game/BoardGenerator.h"

namespace Tilvane {

Engine::SceneObject* ShapeTemplateBuilder::CreateTemplate(const ShapeDefinition& definition, Engine::SceneObject* parent,
                                                          float blockSize, float blockSpace) {
    Engine::Scene* scene = parent->GetScene();
    Engine::SceneObject* root = scene->CreateObject(definition.id, parent, true);
    // The distance from one cell to the next, 110 with the defaults. Three columns make the root
    // 330 wide, while the cells and the gaps between them take 320.
    const float p = blockSize + blockSpace;
    root->GetRectTransform()->SetSizeDelta({definition.columnSize * p, definition.rowSize * p});
    // Transparent, but it is what a press must land on.
    auto* touchArea = root->AddComponent<Engine::Image>();
    touchArea->SetColor({1, 1, 1, 0});
    root->AddComponent<Engine::CanvasGroup>();

    // The two start points have opposite signs because x grows with the column while y falls with
    // the row.
    const float x0 = -BoardGenerator::StartPoint(blockSize, definition.columnSize, blockSpace);
    const float y0 = BoardGenerator::StartPoint(blockSize, definition.rowSize, blockSpace);
    for (int r = 0; r < definition.rowSize; ++r)
        for (int c = 0; c < definition.columnSize; ++c) {
            Engine::SceneObject* cell = scene->CreateObject("cell-" + std::to_string(r) + std::to_string(c), root, true);
            Engine::RectTransform* rect = cell->GetRectTransform();
            rect->SetSizeDelta({blockSize, blockSize});
            rect->SetLocalPosition({x0 + c * p, y0 - r * p, 0});
            auto* image = cell->AddComponent<Engine::Image>();
            // The cells let touches through, so a press is taken by the root's image.
            image->SetRaycastTarget(false);
            // Placeholders are created too, so cell r, c is the cell numbered r × columnSize + c
            // in creation order, matching the definition's list.
            cell->SetActive(definition.IsActive(r, c));
        }

    auto* shape = root->AddComponent<BlockShape>();
    shape->rowSize = definition.rowSize;
    shape->columnSize = definition.columnSize;
    return root;
}

std::map<std::string, Engine::SceneObject*> ShapeTemplateBuilder::CreateTemplates(
    const std::vector<ShapeDefinition>& definitions, Engine::SceneObject* parent) {
    std::map<std::string, Engine::SceneObject*> templates;
    // With a repeated id the map keeps the later template, though both objects are created under
    // the parent.
    for (const ShapeDefinition& definition : definitions)
        templates[definition.id] = CreateTemplate(definition, parent);
    return templates;
}

}  // namespace Tilvane
