#pragma once
#include <algorithm>
#include <utility>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Keeps a handler subscribed while it lives; Reset() or destruction unsubscribes.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, nullptr);
        }
        return *this;
    }
    // A copied component starts without subscriptions; it makes its own in OnEnable.
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) {
        Reset();
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

/// A multicast event. Handlers run synchronously in subscription order over a snapshot taken when raising
/// starts: a handler added during a raise first runs on the next raise; one removed during a raise is skipped.
template <class... Args>
class Event {
public:
    Event() = default;
    // Handlers belong to the instance they were added to: a copy (e.g. in a copied template) starts empty,
    // assigning keeps the target's own handlers, and a moved-from event is left empty but usable.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& o) noexcept : handlers_(std::exchange(o.handlers_, std::make_shared<List>())) {}
    Event& operator=(Event&& o) noexcept {
        if (this != &o) handlers_ = std::exchange(o.handlers_, std::make_shared<List>());
        return *this;
    }

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        auto h = std::make_shared<Handler>(Handler{std::move(handler), true});
        handlers_->push_back(h);
        std::weak_ptr<List> list = handlers_;
        std::weak_ptr<Handler> weak = h;
        return Subscription([list, weak] {
            auto l = list.lock();
            auto hh = weak.lock();
            if (!l || !hh) return;
            hh->alive = false;
            l->erase(std::remove(l->begin(), l->end(), hh), l->end());
        });
    }

    void Raise(Args... args) const {
        List snapshot = *handlers_;
        for (auto& h : snapshot)
            if (h->alive) h->fn(args...);
    }

    size_t HandlerCount() const { return handlers_->size(); }

private:
    struct Handler {
        std::function<void(Args...)> fn;
        bool alive;
    };
    using List = std::vector<std::shared_ptr<Handler>>;
    std::shared_ptr<List> handlers_ = std::make_shared<List>();
};

}  // namespace Engine
