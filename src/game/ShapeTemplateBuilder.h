#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/game/ShapeDefinition.h"

namespace Engine {
class SceneObject;
}

namespace Tilvane {

/// Creates shape templates from their definitions: a root layout rectangle that receives touches, with a
/// group opacity control and the `BlockShape` component, and `rowSize` × `columnSize` cell children in
/// row-major order, active for the shape's cells and inactive as placeholders. Templates are laid out at
/// `blockSize` with gap `blockSpace` until a shape made from them is prepared for the board.
class ShapeTemplateBuilder {
public:
    /// One template named after the definition's id, as a child of `parent`.
    static Engine::SceneObject* CreateTemplate(const ShapeDefinition& definition, Engine::SceneObject* parent,
                                               float blockSize = 100, float blockSpace = 10);
    /// Every definition's template, by id.
    static std::map<std::string, Engine::SceneObject*> CreateTemplates(const std::vector<ShapeDefinition>& definitions,
                                                                       Engine::SceneObject* parent);
};

}  // namespace Tilvane
