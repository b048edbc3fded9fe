#pragma once
#include <string>

#include "src/localization/LocalizedLabel.h"

namespace Tilvane::Localization {

/// A label that always shows its tag's text filled with two values (an empty value counts as missing;
/// a single value fills "{0}"). It shows "" while the language has no texts.
class LocalizedTextFormatted : public LocalizedLabel {
public:
    ENGINE_COMPONENT_CLONE(LocalizedTextFormatted)

    std::string formattedValue1;
    std::string formattedValue2;

    void Refresh() override;
};

}  // namespace Tilvane::Localization
