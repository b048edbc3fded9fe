#pragma once
#include <string>
#include <vector>

namespace Engine {

class Component;
struct ComponentTypeInfo;
class SceneObject;

/// The objects one window file defines, and the roots of the files it includes, for resolving names the
/// way a reader expects: the same file first, then the files around it. An included file's inner
/// objects are reached through its root ("@Window/Child").
class FileScope {
public:
    FileScope(std::string file, FileScope* outer) : file_(std::move(file)), outer_(outer) {}

    const std::string& File() const { return file_; }
    FileScope* Outer() const { return outer_; }
    /// Records an object this file defines (or the root of a file it includes).
    void Add(SceneObject* object) { objects_.push_back(object); }

    /// The object a path names ("Name" or "Name/Child/..."): the first part is looked for in this scope,
    /// then in the scopes around it; the rest are descendants. Null with `fault` set when it names
    /// nothing or, in the nearest scope that has the name, more than one object.
    SceneObject* Resolve(const std::string& path, std::string& fault) const;
    /// The first component `is` accepts on an object of this scope or the scopes around it.
    Component* FindComponent(const ComponentTypeInfo& type) const;

private:
    std::string file_;
    FileScope* outer_;
    std::vector<SceneObject*> objects_;
};

}  // namespace Engine
