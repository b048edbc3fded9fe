#pragma once
#include <string>

namespace Tilvane {

/// The text of a language tag in the current language, for texts the screens build in code (dialog
/// buttons, the quit question, tips); "" for a tag the language lacks.
std::string UiText(const std::string& tag);

}  // namespace Tilvane
