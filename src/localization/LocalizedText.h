#pragma once
#include "src/localization/LocalizedLabel.h"

namespace Tilvane::Localization {

/// A label authored in English that shows its tag's text once the language has changed from the authored
/// one; until then it keeps its authored text.
class LocalizedText : public LocalizedLabel {
public:
    ENGINE_COMPONENT_CLONE(LocalizedText)

    void Refresh() override;
};

}  // namespace Tilvane::Localization
