#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenefile/FieldCodec.h"

namespace Engine {

/// A handler bound by name in a window file: an operation without arguments of one component type.
using ComponentHandler = std::function<void(Component&)>;

/// What a field's reader can ask of the loader for values that need the whole tree: links to objects
/// ("@Name", "@Window/Child") and handler bindings ("Type.Method", "@Object:Type.Method"). Both are
/// delivered once every object of the load exists; `assign` answers "" or what is wrong with the target.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    virtual void Link(const std::string& link, std::function<std::string(SceneObject&)> assign) = 0;
    virtual void BindHandler(const std::string& binding,
                             std::function<void(Component& target, const ComponentHandler&)> assign) = 0;
};

/// Reads one field of one component from its JSON value; "" or the fault.
using FieldReader = std::function<std::string(Component&, const SceneJson&, FieldContext&)>;

/// One component type that window files can name: how to add it, which fields they may set, which
/// handlers buttons may bind to.
struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(SceneObject&)> add;
    std::function<bool(const Component&)> is;
    std::vector<std::pair<std::string, FieldReader>> fields;
    std::unordered_map<std::string, ComponentHandler> handlers;

    const FieldReader* FindField(const std::string& field) const;
    /// The field names, comma separated, for fault messages.
    std::string FieldList() const;
};

namespace SceneFileDetail {

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};
template <class T>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {};

/// A readable name of a type for messages ("Engine::Text").
std::string TypeName(const std::type_info& type);

/// The object itself, its transform, or its first component of type U.
template <class U>
U* Pick(SceneObject& object) {
    if constexpr (std::is_same_v<U, SceneObject>) {
        return &object;
    } else if constexpr (std::is_base_of_v<Transform, U>) {
        return dynamic_cast<U*>(object.GetTransform());
    } else {
        return object.GetComponent<U>();
    }
}

template <class U>
std::string AssignLink(Ref<U>& field, SceneObject& target) {
    U* picked = Pick<U>(target);
    if (!picked) return "'" + target.Name() + "' has no " + TypeName(typeid(U));
    field = picked;
    return {};
}

/// Reads a link field ("@Name" or null) or a list of them; other values through FieldCodec.
template <class V>
std::string ReadValue(V& field, const SceneJson& value, FieldContext& context) {
    if constexpr (IsRef<V>::value) {
        if (value.is_null()) {
            field = nullptr;
            return {};
        }
        if (!value.is_string() || value.get<std::string>().rfind('@', 0) != 0)
            return "expected a link \"@Name\" or null";
        V* slot = &field;
        context.Link(value.get<std::string>(), [slot](SceneObject& target) { return AssignLink(*slot, target); });
        return {};
    } else if constexpr (IsRefList<V>::value) {
        if (!value.is_array()) return "expected an array of links";
        field.assign(value.size(), nullptr);
        for (size_t i = 0; i < value.size(); ++i)
            if (std::string fault = ReadValue(field[i], value[i], context); !fault.empty())
                return "[" + std::to_string(i) + "]: " + fault;
        return {};
    } else {
        return FieldCodec::Read(value, field);
    }
}

}  // namespace SceneFileDetail

/// The registration of one component type, written as a chain:
///
/// @code
/// registry.Add<PauseGame>("PauseGame")
///     .Field("txtTitle", &PauseGame::txtTitle)          // a public member: value or "@Link"
///     .Handler("OnResumeButtonPressed", &PauseGame::OnResumeButtonPressed);
/// registry.Add<Text>("Text").Setter("fontSize", &Text::SetFontSize);  // through a setter
/// @endcode
template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentTypeInfo& info) : info_(info) {}

    /// A public member of T or of a base of T (a shared mechanism whose fields each subclass names).
    template <class C, class V>
    ComponentType& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return Custom(name, [member](T& c, const SceneJson& value, FieldContext& context) {
            return SceneFileDetail::ReadValue(c.*member, value, context);
        });
    }

    /// A member of an enumeration type, written by the names given.
    template <class E>
    ComponentType& EnumField(const std::string& name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        return Enum(name, names, [member](T& c, E e) { c.*member = e; });
    }

    /// A value set through a setter of the component (engine components keep their state private).
    template <class C, class V>
    ComponentType& Setter(const std::string& name, void (C::*set)(V)) {
        static_assert(std::is_base_of_v<C, T>);
        // A link is delivered later, into the field itself; a setter has no field to deliver it to.
        static_assert(!SceneFileDetail::IsRef<std::decay_t<V>>::value, "links need a Field");
        return Custom(name, [set](T& c, const SceneJson& value, FieldContext& context) {
            std::decay_t<V> read{};
            std::string fault = SceneFileDetail::ReadValue(read, value, context);
            if (fault.empty()) (c.*set)(read);
            return fault;
        });
    }

    /// An enumeration set through a setter.
    template <class C, class E>
    ComponentType& EnumSetter(const std::string& name, void (C::*set)(E), std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_base_of_v<C, T>);
        return Enum(name, names, [set](T& c, E e) { (c.*set)(e); });
    }

    /// A field read by hand.
    ComponentType& Custom(const std::string& name, std::function<std::string(T&, const SceneJson&, FieldContext&)> read) {
        info_.fields.emplace_back(name, [read = std::move(read)](Component& c, const SceneJson& v, FieldContext& ctx) {
            return read(static_cast<T&>(c), v, ctx);
        });
        return *this;
    }

    /// How the loader adds the component, when it needs more than AddComponent<T>().
    ComponentType& AddedBy(std::function<T*(SceneObject&)> add) {
        info_.add = [add = std::move(add)](SceneObject& o) -> Component* { return add(o); };
        return *this;
    }

    ComponentType& Handler(const std::string& name, void (T::*fn)()) {
        info_.handlers[name] = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
        return *this;
    }

private:
    template <class E, class Assign>
    ComponentType& Enum(const std::string& name, std::vector<std::pair<std::string, E>> names, Assign assign) {
        return Custom(name, [names = std::move(names), assign](T& c, const SceneJson& value, FieldContext&) {
            std::string list;
            for (const auto& [text, e] : names) {
                if (value.is_string() && value.get<std::string>() == text) {
                    assign(c, e);
                    return std::string();
                }
                list += (list.empty() ? "" : ", ") + text;
            }
            return "expected one of " + list;
        });
    }

    ComponentTypeInfo& info_;
};

/// The component types that window files can name. The engine registers its own (images, labels,
/// buttons, ...); the game registers its components the same way before loading its windows.
class ComponentTypeRegistry {
public:
    template <class T>
    ComponentType<T> Add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info->add = [](SceneObject& o) -> Component* { return o.AddComponent<T>(); };
        info->is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        ComponentTypeInfo& stored = *info;
        types_[name] = std::move(info);
        return ComponentType<T>(stored);
    }

    /// The registration of an already registered type, to add fields or handlers to it.
    template <class T>
    ComponentType<T> Extend(const std::string& name) {
        auto it = types_.find(name);
        return it != types_.end() ? ComponentType<T>(*it->second) : Add<T>(name);
    }

    const ComponentTypeInfo* Find(const std::string& name) const;
    /// The registered type of exactly this component's class, or null.
    const ComponentTypeInfo* TypeOf(const Component& component) const;
    size_t Count() const { return types_.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<ComponentTypeInfo>> types_;
};

}  // namespace Engine
