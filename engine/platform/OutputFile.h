#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes a file that a script or a player named (a screenshot), refusing what must not be written: only a
/// regular file, new or existing, is written — never a device, a pipe or a folder, and never one of the
/// `protectedFiles` (the preferences store's own files), however the path reaches it (a link, another
/// spelling). Opening never blocks, so a pipe without a reader cannot hang the game. Every write and the
/// close are checked, so a full disk is an error; a file the call created is removed again when writing it
/// failed.
class OutputFile {
public:
    /// False with `error` naming the file and the reason when nothing, or not all, was written.
    static bool Write(const std::filesystem::path& file, std::string_view bytes,
                      const std::vector<std::filesystem::path>& protectedFiles, std::string& error);
};

}  // namespace Engine
