#include "src/ui/UiText.h"

#include "src/localization/LocalizationManager.h"

namespace Tilvane {

std::string UiText(const std::string& tag) {
    Localization::LocalizationManager* manager = Localization::LocalizationManager::Instance();
    if (!manager) return {};
    // A window opened at launch (a game started from the command line) asks before the languages' delayed start.
    manager->InitialiseNow();
    return manager->GetTextWithTag(tag);
}

}  // namespace Tilvane
