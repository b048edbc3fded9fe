#include "src/ui/UiText.h"

#include <unordered_map>

namespace Tilvane {

std::string UiText(const std::string& tag) {
    // English until the language files are read.
    static const std::unordered_map<std::string, std::string> kEnglish = {
        {"txtOk", "OK"},
        {"txtYes", "Yes"},
        {"txtNo", "No"},
        {"txtQuitTitle", "Quit"},
        {"txtQuitConfirm", "Are you sure you want to quit?"},
        {"txtTimeTip1", "Place shapes before the time runs out!"},
        {"txtTimeTip2", "Every line you clear adds time."},
        {"txtBombTip", "Clear the bomb's row or column before its counter reaches zero!"},
        {"txtGameOver_gridfull", "No more moves!"},
        {"txtGameOver_timeover", "Time's up!"},
        {"txtGameOver_bombexplode", "The bomb went off!"},
    };
    auto it = kEnglish.find(tag);
    return it == kEnglish.end() ? std::string() : it->second;
}

}  // namespace Tilvane
