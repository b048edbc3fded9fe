#include "src/ui/LanguageChoice.h"

namespace Tilvane {

// Until the language files are read there is one language, English, and nothing to choose.
bool LanguageChoice::Offered() { return false; }

}  // namespace Tilvane
