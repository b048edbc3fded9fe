/*
 * Answers lookups in the registered component types: by the name a window file uses, by the class
 * of a live component, and by field name within one type. Pointers returned stay owned by the
 * registry.
 */
#include "engine/scenefile/ComponentTypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

// The search runs in order of registration, so of two fields with one name the first is used.
const FieldReader* ComponentTypeInfo::FindField(const std::string& field) const {
    for (const auto& [name, reader] : fields)
        if (name == field) return &reader;
    return nullptr;
}

std::string ComponentTypeInfo::FieldList() const {
    std::string list;
    for (const auto& entry : fields) list += (list.empty() ? "" : ", ") + entry.first;
    return list.empty() ? "none" : list;
}

const ComponentTypeInfo* ComponentTypeRegistry::Find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

// Compares the dynamic type exactly: a subclass that isn't registered itself gets null, not its
// base's entry.
const ComponentTypeInfo* ComponentTypeRegistry::TypeOf(const Component& component) const {
    std::type_index type(typeid(component));
    for (const auto& entry : types_)
        if (entry.second->type == type) return entry.second.get();
    return nullptr;
}

namespace SceneFileDetail {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The buffer comes from malloc and is ours to free; on failure it is null, which free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace SceneFileDetail

}  // namespace Engine
