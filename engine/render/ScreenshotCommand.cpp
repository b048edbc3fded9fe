/*
 * Registers a script command that picks a picture size, hands the scene to Screenshot and answers
 * with the file and size used. The size comes from the command's argument, else from the window's
 * stored size, else from the Screen, and failures are thrown as CommandError.
 */
#include "engine/render/ScreenshotCommand.h"

#include "engine/backend/headless/CommandError.h"
#include "engine/backend/headless/CommandRegistry.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Screen.h"

namespace Engine {

namespace {
int outputWidth = 0, outputHeight = 0;
}

void ScreenshotCommand::SetOutputSize(int width, int height) {
    // Each side falls back on its own: 800 × 0 leaves the width at 800 and takes the Screen's
    // height.
    outputWidth = width > 0 ? width : 0;
    outputHeight = height > 0 ? height : 0;
}

void ScreenshotCommand::Register(CommandRegistry& commands, const Scene& scene) {
    // Sizes are read when the command runs, so a later SetOutputSize still counts.
    commands.Register("screenshot", "FILE [SIZE]", [&scene](const ScriptCommand& c) {
        int w = outputWidth > 0 ? outputWidth : Screen::Width();
        int h = outputHeight > 0 ? outputHeight : Screen::Height();
        std::string error;
        if (c.Count() > 1) {
            PixelSize size;
            if (!PixelSize::Parse(c.Text(1), size, error)) throw CommandError(error);
            w = size.width, h = size.height;
        }
        const std::string& file = c.Text(0);
        if (!Screenshot(scene, w, h, file, &error)) throw CommandError(error);
        nlohmann::ordered_json answer;
        answer["screenshot"] = file;
        answer["width"] = w;
        answer["height"] = h;
        return CommandResult::Answer(std::move(answer));
    });
}

}  // namespace Engine
