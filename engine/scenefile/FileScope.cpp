/*
 * Looks names up by walking from one file's scope outward through the scopes around it, for either
 * an object by path or a component by type.
 */
#include "engine/scenefile/FileScope.h"

#include "engine/core/SceneObject.h"
#include "engine/scenefile/ComponentTypeRegistry.h"

namespace Engine {

SceneObject* FileScope::Resolve(const std::string& path, std::string& fault) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    SceneObject* found = nullptr;
    for (const FileScope* scope = this; scope && !found; scope = scope->outer_) {
        int matches = 0;
        // Matches go on being counted after the first, so a name used twice in one scope is
        // refused instead of being settled by order.
        for (SceneObject* object : scope->objects_)
            if (object->Name() == first && matches++ == 0) found = object;
        if (matches > 1) {
            fault = "\"" + first + "\" names " + std::to_string(matches) + " objects in " + scope->file_;
            return nullptr;
        }
    }
    while (found && slash != std::string::npos) {
        size_t next = path.find('/', slash + 1);
        // On the last part next is npos, and substr cuts the oversized count to the rest of the
        // text: "A/B" looks for "B" and ends.
        found = found->FindChild(path.substr(slash + 1, next - slash - 1));
        slash = next;
    }
    if (!found) fault = "\"" + path + "\" names no object";
    return found;
}

Component* FileScope::FindComponent(const ComponentTypeInfo& type) const {
    for (const FileScope* scope = this; scope; scope = scope->outer_)
        for (SceneObject* object : scope->objects_)
            for (size_t i = 0; i < object->ComponentCount(); ++i)
                if (Component* c = object->ComponentAt(i); type.is(*c)) return c;
    return nullptr;
}

}  // namespace Engine
