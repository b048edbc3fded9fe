#pragma once
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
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
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    /// The shipped file of that name, from the source tree's assets.
    void CopyShipped(const std::string& relative) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::filesystem::copy_file(std::filesystem::path(TILVANE_SOURCE_ASSETS) / relative, root_ / relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path root_;
};

}  // namespace Fuzz
