/*
 * Looks web addresses up by key in a JSON asset and passes https ones to the platform to open.
 * Open takes the address as text, so the empty result of a failed lookup can be handed to it and
 * is refused there with a log line.
 */
#include "src/ui/WebAddress.h"

#include <cstdio>

#include "engine/assets/AssetLoader.h"
#include "engine/platform/Application.h"
#include "engine/platform/Browser.h"

namespace Tilvane {

std::string WebAddress::Configured(const std::string& key) {
    auto json = Engine::AssetLoader::LoadJson(kAsset);
    if (!json || !json.Value().is_object() || !json.Value().contains(key) || !json.Value()[key].is_string())
        return {};
    return json.Value()[key].get<std::string>();
}

bool WebAddress::Open(const std::string& url, const std::string& what) {
    const bool https = url.rfind("https://", 0) == 0;
    if (url.empty() || !https || !Engine::Browser::IsAllowedUrl(url)) {
        std::fprintf(stderr, "not opening %s: \"%s\" is not an absolute https address\n", what.c_str(), url.c_str());
        return false;
    }
    if (Engine::Application::OpenURL(url)) return true;
    std::fprintf(stderr, "could not open %s: %s\n", what.c_str(), Engine::Browser::LastError().c_str());
    return false;
}

}  // namespace Tilvane
