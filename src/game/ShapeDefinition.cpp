/*
 * Counts the cells that belong to the shape, skipping placeholders.
 */
#include "src/game/ShapeDefinition.h"

#include <algorithm>

namespace Tilvane {

int ShapeDefinition::ActiveCount() const { return static_cast<int>(std::count(cells.begin(), cells.end(), true)); }

}  // namespace Tilvane
