// A language file (languages/XX.xml) read by the localization's reader, which must keep what is usable of
// any bytes and never hand out a text that is not UTF-8.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/backend/headless/Utf8Text.h"
#include "src/localization/LanguageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tilvane::Localization::LanguageFile;
    const LanguageFile::Result file = LanguageFile::Parse({reinterpret_cast<const char*>(data), size});
    for (const auto& [tag, text] : file.tags)
        if (!Engine::Utf8Text::IsValid(tag) || !Engine::Utf8Text::IsValid(text)) abort();
    if (file.faults.size() > LanguageFile::kDescribedFaults || file.faultCount < file.faults.size()) abort();
    // The summary goes to the log and may be shown in a JSON answer.
    (void)nlohmann::json(Engine::Utf8Text::Escaped(file.Summary("languages/XX.xml"))).dump();
    return 0;
}
