#pragma once
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace EngineTests {

/// Every sprite on one checkered sheet, each centred in a cell and shrunk to fit it; for looking at.
/// Written as PNG to `path`; false with `error` when that fails.
bool SaveContactSheet(const std::vector<const Engine::Sprite*>& sprites, int cellSize, int columns,
                      const std::string& path, std::string* error);

}  // namespace EngineTests
