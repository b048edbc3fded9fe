#include "src/ui/UiText.h"

#include "src/localization/LocalizationManager.h"

namespace Tilvane {

std::string UiText(const std::string& tag) {
    Localization::LocalizationManager* manager = Localization::LocalizationManager::Instance();
    return manager ? manager->GetTextWithTag(tag) : std::string();
}

}  // namespace Tilvane
