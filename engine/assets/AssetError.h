#pragma once
#include <string>

namespace Engine {

/// Why an asset could not be loaded: the file (or the name, when no file could be derived from it)
/// and the fault ("missing", "not valid JSON: ...").
struct AssetError {
    std::string file;
    std::string fault;

    /// One line for the player or the log: "<file>: <fault>".
    std::string Message() const { return file + ": " + fault; }
};

}  // namespace Engine
