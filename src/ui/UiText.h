#pragma once
#include <string>

namespace Tilvane {

/// The text of a language tag for texts the screens build in code (dialog buttons, the quit question,
/// tips).
std::string UiText(const std::string& tag);

}  // namespace Tilvane
