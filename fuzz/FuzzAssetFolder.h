#pragma once
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/assets/AssetLoader.h"

namespace Fuzz {

/// A private assets folder for one fuzz target: each input is written there as an asset file and read back
/// through the game's own loaders, as a damaged or hostile file on disk would be. Shipped files the target
/// does not vary are copied in once.
class FuzzAssetFolder {
public:
    FuzzAssetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilvane-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) abort();
        root_ = pattern;
        Engine::AssetLoader::SetRoot(root_);
    }
    ~FuzzAssetFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    FuzzAssetFolder(const FuzzAssetFolder&) = delete;
    FuzzAssetFolder& operator=(const FuzzAssetFolder&) = delete;

    /// `relative` (say "art/sprites.json") now holds exactly these bytes.
    void Write(const std::string& relative, const uint8_t* data, size_t size) const {
        const std::filesystem::path file = root_ / relative;
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    /// The shipped file of that name, from the source tree's assets (read once; a file copy could be cut
    /// short by the fuzzer's timer signal).
    void CopyShipped(const std::string& relative) {
        auto [entry, added] = shipped_.try_emplace(relative);
        if (added) {
            std::ifstream in(std::filesystem::path(TILVANE_SOURCE_ASSETS) / relative, std::ios::binary);
            entry->second.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (entry->second.empty()) abort();
        }
        Write(relative, reinterpret_cast<const uint8_t*>(entry->second.data()), entry->second.size());
    }

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> shipped_;
};

}  // namespace Fuzz
