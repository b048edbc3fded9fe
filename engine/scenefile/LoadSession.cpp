/*
 * Turns a window file and the files it includes into one object tree, in two passes. The first
 * recurses through BuildFile, BuildNode and BuildInclude, creating objects and filling components,
 * while field readers queue links and handler bindings through Link and BindHandler. The second,
 * ResolvePending, delivers that queue and must run only after the whole tree is built. What ties
 * the passes together is current_, set before a reader runs and copied into whatever it queues. A
 * structural fault is kept in error_ and unwinds the recursion as null or false, while a fault in
 * the second pass is only logged.
 */
#include "engine/scenefile/LoadSession.h"

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Scene.h"
#include "engine/core/WiringLog.h"
#include "engine/scenefile/RectReader.h"
#include "engine/scenefile/WindowLoader.h"
#include "engine/ui/LandscapeRect.h"

namespace Engine {

namespace {

// With start 0, rfind can match only at the very beginning, so this is a prefix test that does not
// scan the rest of the key.
bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// The keys a node may have, besides comments.
bool KnownNodeKey(const std::string& key, bool include) {
    // A plain node lists its own children. An include node takes them from the other file and
    // reaches into them through "set", so each kind refuses the key that belongs to the other.
    static const char* const kNode[] = {"name", "active", "rect", "rectLandscape", "components", "children"};
    static const char* const kInclude[] = {"include", "name", "active", "rect", "rectLandscape", "components", "set"};
    if (include) return std::find(std::begin(kInclude), std::end(kInclude), key) != std::end(kInclude);
    return std::find(std::begin(kNode), std::end(kNode), key) != std::end(kNode);
}

// Names a type's handlers for a fault message, sorted so that the text does not depend on the
// order of the container.
std::string HandlerList(const ComponentTypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& entry : type.handlers) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    return list.empty() ? "none" : list;
}

}  // namespace

bool LoadSession::ReadLandscape(const SceneJson& node, SceneObject& object, const std::string& here) {
    if (!node.contains("rectLandscape")) return true;
    RectPatch patch;
    // The patch is only stored here, but it is read in full now so that a bad value refuses the
    // load with its path instead of surfacing later.
    if (std::string fault = RectReader::Read(node["rectLandscape"], patch); !fault.empty())
        return Fail(here + ": rectLandscape", fault);
    // An included root may already have a follower from its own file. That one is reused and its
    // patch replaced as a whole, so keys given only in the included file's rectLandscape do not
    // carry over.
    auto* follower = object.GetComponent<LandscapeRect>();
    if (!follower) follower = object.AddComponent<LandscapeRect>();
    follower->landscape = patch;
    return true;
}

// Keeps the first fault only. The false result lets bool methods write "return Fail(...)"; methods
// that return an object call it and then return null.
bool LoadSession::Fail(const std::string& where, const std::string& fault) {
    if (error_.empty()) error_ = where + ": " + fault;
    return false;
}

SceneObject* LoadSession::BuildFile(const std::string& name, SceneObject* parent, FileScope* outer) {
    const std::string asset = std::string(WindowLoader::Folder) + "/" + name;
    const std::string file = asset + ".json";
    // The chain holds the files now being built, outermost first. If A includes B and B includes
    // A, the chain is A, B when A comes up again, so the message blames B, the last entry.
    if (std::find(includeChain_.begin(), includeChain_.end(), name) != includeChain_.end()) {
        Fail(includeChain_.empty() ? file : std::string(WindowLoader::Folder) + "/" + includeChain_.back() + ".json",
             "includes " + file + ", which includes it again");
        return nullptr;
    }
    // The top file counts as one entry. With a limit of 16, sixteen files can be open inside each
    // other and the seventeenth is refused.
    if (static_cast<int>(includeChain_.size()) >= WindowLoader::MaxIncludeDepth) {
        Fail(file, "includes nest deeper than " + std::to_string(WindowLoader::MaxIncludeDepth));
        return nullptr;
    }
    auto json = AssetLoader::LoadJson(asset);
    if (!json) {
        Fail(json.Error().file, json.Error().fault);
        return nullptr;
    }
    // Growing a deque at its end leaves references to its elements valid. The outer pointers of
    // inner scopes and the scope pointers in queued links rely on this; a vector would break them.
    FileScope& scope = scopes_.emplace_back(file, outer);
    // A name stays on the chain only while its file is being built, so the same file can be
    // included several times side by side without counting as a cycle.
    includeChain_.push_back(name);
    // The path starts afresh with this file's name, so a fault inside an included file names that
    // file and not the one including it.
    SceneObject* root = BuildNode(json.Value(), parent, scope, file + ": ");
    includeChain_.pop_back();
    return root;
}

SceneObject* LoadSession::BuildNode(const SceneJson& node, SceneObject* parent, FileScope& scope,
                                    const std::string& path) {
    if (!node.is_object()) {
        Fail(path.empty() ? scope.File() : path, "expected an object");
        return nullptr;
    }
    // Must come before the name check, because an include node may leave out "name" and has its
    // own set of keys.
    if (node.contains("include")) return BuildInclude(node, parent, scope, path);

    std::string name;
    // The contains test has to come first: on a const JSON object, operator[] with a missing key
    // is undefined. The lookups below are guarded in the same way.
    if (!node.contains("name") || !FieldCodec::Read(node["name"], name).empty() || name.empty()) {
        Fail(path + "?", "every object needs a \"name\" text");
        return nullptr;
    }
    const std::string here = path + name;
    // The code below asks only for the keys it knows, so without this loop a misspelt key would be
    // passed over in silence.
    for (const auto& item : node.items())
        if (!IsComment(item.key()) && !KnownNodeKey(item.key(), false)) {
            Fail(here, "unknown key \"" + item.key() + "\"");
            return nullptr;
        }

    SceneObject* object = scene_.CreateObject(name, parent, true);
    // The tree wakes only once it is complete: the top root holds it back until the load activates it.
    const bool topRoot = !parent || parent->ActiveInHierarchy();
    if (topRoot) object->SetActive(false);
    // Set once, before any later step can fail, so the loader can find and destroy a half-built
    // tree.
    if (!made_) made_ = object;
    // A node is added before its children, so the scope lists objects in file order, parents
    // first. FindComponent takes its first match in that order.
    scope.Add(object);

    bool active = true;
    if (node.contains("active"))
        if (std::string fault = FieldCodec::Read(node["active"], active); !fault.empty()) {
            Fail(here + ": active", fault);
            return nullptr;
        }
    if (node.contains("rect"))
        if (std::string fault = RectReader::Apply(node["rect"], *object->GetRectTransform()); !fault.empty()) {
            Fail(here + ": rect", fault);
            return nullptr;
        }
    if (!ReadLandscape(node, *object, here)) return nullptr;
    if (node.contains("components") && !AddComponents(node["components"], *object, scope, here)) return nullptr;
    if (node.contains("children")) {
        const SceneJson& children = node["children"];
        if (!children.is_array()) {
            Fail(here + ": children", "expected an array");
            return nullptr;
        }
        for (const SceneJson& child : children)
            if (!BuildNode(child, object, scope, here + "/")) return nullptr;
    }
    // The top root's own flag is only remembered here; the loader applies it after links and
    // handlers are delivered.
    if (topRoot)
        rootActive_ = active;
    else
        object->SetActive(active);
    return object;
}

SceneObject* LoadSession::BuildInclude(const SceneJson& node, SceneObject* parent, FileScope& scope,
                                       const std::string& path) {
    std::string name;
    for (const auto& item : node.items())
        if (!IsComment(item.key()) && !KnownNodeKey(item.key(), true)) {
            Fail(path + "(include)", "unknown key \"" + item.key() + "\" beside \"include\"");
            return nullptr;
        }
    if (std::string fault = FieldCodec::Read(node["include"], name); !fault.empty() || !AssetLoader::IsValidName(name)) {
        Fail(path + "(include)", fault.empty() ? "\"" + name + "\" is not a window file name" : fault);
        return nullptr;
    }
    // This scope becomes the outer one of the included file, so names not found there are looked
    // for here.
    SceneObject* root = BuildFile(name, parent, &scope);
    if (!root) return nullptr;
    // Only the root joins this scope. Inner objects of the included file stay out of it, so their
    // names cannot clash with names here.
    scope.Add(root);
    const std::string here = path + root->Name();
    if (node.contains("name")) {
        std::string rename;
        if (std::string fault = FieldCodec::Read(node["name"], rename); !fault.empty() || rename.empty()) {
            Fail(here + ": name", fault.empty() ? "expected a name" : fault);
            return nullptr;
        }
        // The scopes hold pointers and compare names when links are resolved, after the whole tree
        // is built. Links in this file and in the included one must therefore use the new name.
        root->SetName(rename);
    }
    // Runs after the included file has placed its root, and the patch holds just the keys given
    // here.
    if (node.contains("rect"))
        if (std::string fault = RectReader::Apply(node["rect"], *root->GetRectTransform()); !fault.empty()) {
            Fail(here + ": rect", fault);
            return nullptr;
        }
    if (!ReadLandscape(node, *root, here)) return nullptr;
    // Components beside an include go on the included root: a shared part with this file's behaviour.
    if (node.contains("components") && !AddComponents(node["components"], *root, scope, here)) return nullptr;
    // Comes after the components, so it can also reach one added just above. Links it sets are
    // resolved from this file's scope, not from the included file's.
    if (node.contains("set") && !ApplyOverrides(node["set"], *root, scope, here)) return nullptr;
    // Without this key the root keeps what its own file says.
    if (node.contains("active")) {
        bool active = true;
        if (std::string fault = FieldCodec::Read(node["active"], active); !fault.empty()) {
            Fail(here + ": active", fault);
            return nullptr;
        }
        root->SetActive(active);
    }
    return root;
}

bool LoadSession::AddComponents(const SceneJson& list, SceneObject& object, FileScope& scope,
                                const std::string& here) {
    if (!list.is_array()) return Fail(here + ": components", "expected an array");
    for (size_t i = 0; i < list.size(); ++i) {
        const SceneJson& entry = list[i];
        const std::string at = here + ": components[" + std::to_string(i) + "]";
        std::string typeName;
        if (!entry.is_object() || !entry.contains("type") || !FieldCodec::Read(entry["type"], typeName).empty())
            return Fail(at, "expected an object with a \"type\" text");
        const ComponentTypeInfo* type = types_.Find(typeName);
        if (!type) return Fail(at, "unknown component type \"" + typeName + "\"");
        // Such a type can still be named by "set" or by a handler binding, as neither adds a
        // component.
        if (!type->add) return Fail(at, typeName + " cannot be added from a file");
        Component* component = type->add(object);
        // Fields are applied in the order they stand in the file, because SceneJson keeps key
        // order.
        for (const auto& item : entry.items()) {
            if (item.key() == "type" || IsComment(item.key())) continue;
            // Handled here for each component type alike, without asking the type's field table.
            if (item.key() == "enabled") {
                bool enabled = true;
                if (std::string fault = FieldCodec::Read(item.value(), enabled); !fault.empty())
                    return Fail(at + " (" + typeName + ").enabled", fault);
                component->SetEnabled(enabled);
                continue;
            }
            const std::string field = at + " (" + typeName + ")." + item.key();
            const FieldReader* read = type->FindField(item.key());
            if (!read) return Fail(field, "unknown field (fields of " + typeName + ": " + type->FieldList() + ")");
            // The reader may call Link or BindHandler on this session, and those copy current_.
            // Left stale, a link would be resolved and reported for the previous field.
            current_ = Where{&scope, &object, field};
            if (std::string fault = (*read)(*component, item.value(), *this); !fault.empty())
                return Fail(field, fault);
        }
    }
    return true;
}

bool LoadSession::ApplyOverrides(const SceneJson& set, SceneObject& root, FileScope& scope, const std::string& here) {
    if (!set.is_object()) return Fail(here + ": set", "expected an object of \"Child/Path\": {\"Type\": {fields}}");
    for (const auto& target : set.items()) {
        const std::string at = here + ": set." + target.key();
        SceneObject* object = &root;
        // Walks one name at a time. For "Panel/Label" the slash is at 5, so "Panel" is looked up
        // and start becomes 6; then "Label" is taken and start becomes 11, the size, which ends
        // the loop. An empty key never enters it and means the root itself.
        for (size_t start = 0; object && start < target.key().size();) {
            size_t slash = target.key().find('/', start);
            object = object->FindChild(target.key().substr(start, slash - start));
            start = slash == std::string::npos ? target.key().size() : slash + 1;
        }
        if (!object) return Fail(at, "names no object of the included file");
        if (!target.value().is_object()) return Fail(at, "expected an object of \"Type\": {fields}");
        for (const auto& typed : target.value().items()) {
            const ComponentTypeInfo* type = types_.Find(typed.key());
            Component* component = nullptr;
            // Takes the first component of the type. An unknown type skips the loop, so it ends in
            // the same fault as a missing component.
            for (size_t i = 0; type && !component && i < object->ComponentCount(); ++i)
                if (type->is(*object->ComponentAt(i))) component = object->ComponentAt(i);
            if (!component) return Fail(at + "." + typed.key(), "the object has no such component");
            if (!typed.value().is_object()) return Fail(at + "." + typed.key(), "expected an object of fields");
            for (const auto& field : typed.value().items()) {
                const std::string where = at + "." + typed.key() + "." + field.key();
                const FieldReader* read = type->FindField(field.key());
                if (!read) return Fail(where, "unknown field (fields of " + type->name + ": " + type->FieldList() + ")");
                // The scope is the including file's but the object is the one being changed, so a
                // handler bound here is searched from that object upward before this file is
                // tried.
                current_ = Where{&scope, object, where};
                if (std::string fault = (*read)(*component, field.value(), *this); !fault.empty()) return Fail(where, fault);
            }
        }
    }
    return true;
}

// Only queues, because the link may name an object that is built later. It relies on current_, so
// it must be called from within a field reader.
void LoadSession::Link(const std::string& link, std::function<std::string(SceneObject&)> assign) {
    links_.push_back({current_, link, std::move(assign)});
}

void LoadSession::BindHandler(const std::string& binding,
                              std::function<void(Component&, const ComponentHandler&)> assign) {
    handlers_.push_back({current_, binding, std::move(assign)});
}

// Works through the queues in the order they were read, so a link given by "set" is delivered
// after the included file's own link for that field.
void LoadSession::ResolvePending() {
    for (const PendingLink& pending : links_) {
        std::string fault;
        // Drops the leading mark: "@Window/Child" is resolved as "Window/Child". The link text
        // must not be empty, or substr throws.
        SceneObject* target = pending.where.scope->Resolve(pending.link.substr(1), fault);
        if (target) fault = pending.assign(*target);
        if (!fault.empty()) WiringLog::Report(pending.where.path + ": link " + pending.link + ": " + fault);
    }
    for (const PendingHandler& pending : handlers_) ResolveHandler(pending);
    // Emptied so that a second call would not deliver anything twice.
    links_.clear();
    handlers_.clear();
}

// Splits the binding into object, type and method, finds the component to call, and hands it over
// with its handler. Each fault is reported and ends this binding only.
void LoadSession::ResolveHandler(const PendingHandler& pending) {
    auto report = [&](const std::string& fault) {
        WiringLog::Report(pending.where.path + ": handler \"" + pending.binding + "\": " + fault);
    };
    std::string call = pending.binding, objectPath;
    if (!call.empty() && call[0] == '@') {
        // For "@Menu:PauseGame.OnResume" the colon is at 5, which leaves "Menu" as the object and
        // "PauseGame.OnResume" as the call.
        size_t colon = call.find(':');
        if (colon == std::string::npos) return report("expected \"@Object:Type.Method\"");
        objectPath = call.substr(1, colon - 1);
        call = call.substr(colon + 1);
    }
    // The last dot separates the method, so a type name may itself contain dots. A dot at either
    // end would leave the type or the method empty and is refused.
    size_t dot = call.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
        return report("expected \"Type.Method\"");
    const ComponentTypeInfo* type = types_.Find(call.substr(0, dot));
    if (!type) return report("no component type \"" + call.substr(0, dot) + "\"");
    auto handler = type->handlers.find(call.substr(dot + 1));
    if (handler == type->handlers.end())
        return report("no handler \"" + call.substr(dot + 1) + "\" on " + type->name + " (handlers: " +
                      HandlerList(*type) + ")");

    Component* target = nullptr;
    auto findOn = [&](const SceneObject& object) -> Component* {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (Component* c = object.ComponentAt(i); type->is(*c)) return c;
        return nullptr;
    };
    // A named object must carry the component itself; neither its parents nor the rest of the file
    // are tried.
    if (!objectPath.empty()) {
        std::string fault;
        SceneObject* object = pending.where.scope->Resolve(objectPath, fault);
        if (!object) return report(fault);
        target = findOn(*object);
    } else {
        // The climb does not stop at the file's root: it goes on into the including file's objects
        // and whatever the window was loaded under. Only then is the file searched as a whole.
        for (const SceneObject* o = pending.where.object; o && !target; o = o->Parent()) target = findOn(*o);
        if (!target) target = pending.where.scope->FindComponent(*type);
    }
    if (!target) return report("no " + type->name + " to call it on");
    pending.assign(*target, handler->second);
}

}  // namespace Engine
