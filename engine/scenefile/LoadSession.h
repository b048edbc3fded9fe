#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scenefile/ComponentTypeRegistry.h"
#include "engine/scenefile/FileScope.h"

namespace Engine {

class Scene;

/// One load of a window file and its includes: builds the objects, collects the links and handler
/// bindings that need the whole tree, then resolves them. Used by WindowLoader only.
class LoadSession : public FieldContext {
public:
    LoadSession(Scene& scene, const ComponentTypeRegistry& types) : scene_(scene), types_(types) {}

    /// Builds the file's tree under `parent`; the root is left inactive. Null with Error() set on a
    /// structural fault.
    SceneObject* BuildFile(const std::string& name, SceneObject* parent, FileScope* outer);
    /// Delivers every link and binding; faults go to the wiring log.
    void ResolvePending();
    const std::string& Error() const { return error_; }
    /// The first object made (the top root), also when the load failed part way.
    SceneObject* Made() const { return made_; }
    /// Whether the top file's root is meant to be active.
    bool RootActive() const { return rootActive_; }

    void Link(const std::string& link, std::function<std::string(SceneObject&)> assign) override;
    void BindHandler(const std::string& binding,
                     std::function<void(Component&, const ComponentHandler&)> assign) override;

private:
    struct Where {
        FileScope* scope = nullptr;
        SceneObject* object = nullptr;
        std::string path;  // "file: Object/Child: components[0] (Type).field"
    };
    struct PendingLink {
        Where where;
        std::string link;
        std::function<std::string(SceneObject&)> assign;
    };
    struct PendingHandler {
        Where where;
        std::string binding;
        std::function<void(Component&, const ComponentHandler&)> assign;
    };

    SceneObject* BuildNode(const SceneJson& node, SceneObject* parent, FileScope& scope, const std::string& path);
    SceneObject* BuildInclude(const SceneJson& node, SceneObject* parent, FileScope& scope, const std::string& path);
    /// A node's `rectLandscape`: the placement its rectangle takes while the canvas is in landscape.
    bool ReadLandscape(const SceneJson& node, SceneObject& object, const std::string& here);
    bool AddComponents(const SceneJson& list, SceneObject& object, FileScope& scope, const std::string& path);
    /// An include's "set": fields of components of the included tree, by child path and type.
    bool ApplyOverrides(const SceneJson& set, SceneObject& root, FileScope& scope, const std::string& here);
    bool Fail(const std::string& where, const std::string& fault);
    void ResolveHandler(const PendingHandler& pending);

    Scene& scene_;
    const ComponentTypeRegistry& types_;
    std::deque<FileScope> scopes_;
    std::vector<std::string> includeChain_;
    std::vector<PendingLink> links_;
    std::vector<PendingHandler> handlers_;
    Where current_;
    std::string error_;
    SceneObject* made_ = nullptr;
    bool rootActive_ = true;
};

}  // namespace Engine
