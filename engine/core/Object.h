#pragma once
#include <memory>

namespace Engine {

/// Base of everything a Ref<T> can point to (scene objects and components). Each instance carries a
/// life token; references watch the token, so they read as absent once the instance is deleted.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    // A copy is a new identity: it gets its own token.
    Object(const Object&) : life_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    std::weak_ptr<char> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

}  // namespace Engine
