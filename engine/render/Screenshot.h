#pragma once
#include <string>

namespace Engine {

class Scene;

/// Draws the scene at `width` × `height` pixels with the software renderer — the picture the window shows at
/// that size — and writes it as a PNG file. False with a message in `error` when the fonts are missing, the
/// size is out of range (1..8192) or the file cannot be written. Only a regular file is written, never one
/// of the open preferences store's files (OutputFile).
bool Screenshot(const Scene& scene, int width, int height, const std::string& file, std::string* error);

}  // namespace Engine
