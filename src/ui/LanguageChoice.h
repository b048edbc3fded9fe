#pragma once

namespace Tilvane {

/// Whether the player has a language to choose: more than one enabled language and localization
/// supported. The settings window shows its language button exactly then.
class LanguageChoice {
public:
    static bool Offered();
};

}  // namespace Tilvane
