/*
 * Checks the event type and the subscription tokens that keep its handlers connected. Subscribing
 * returns a token, and the handler is called by each raise until that token is reset, replaced or
 * destroyed. Several tests change the subscriptions from inside a running handler, where the list
 * being walked must stay usable. The last test ties a token to a component's enabled state.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/core/SceneFixture.h"

namespace EngineTests {
namespace {

using Engine::Event;
using Engine::Subscription;

class EventTest : public ::testing::Test {
protected:
    Event<int> event;
    std::vector<std::string> calls;

    // The handler notes its name and the raised value, such as "a1". The caller must keep the
    // returned token, as dropping it unsubscribes at once.
    Subscription Record(const std::string& name) {
        return event.Subscribe([this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};

TEST_F(EventTest, HandlersRunInSubscriptionOrder) {
    Subscription a = Record("a"), b = Record("b"), c = Record("c");
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
}

TEST_F(EventTest, HandlerAddedDuringARaiseFirstRunsOnTheNextRaise) {
    Subscription late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // The check keeps the second raise from subscribing again, which would replace the handler
        // that is about to run.
        if (!late.Active()) late = Record("late");
    });
    Subscription second = Record("second");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "first2", "second2", "late2"}));
}

TEST_F(EventTest, HandlerDroppedDuringARaiseIsSkipped) {
    // Declared ahead of the first handler so that it can be captured, but filled in later: the
    // subscription order must be first, second, third for the drop to hit a handler still waiting
    // its turn.
    Subscription second;
    Subscription first = event.Subscribe([&](int) {
        calls.push_back("first");
        second.Reset();
    });
    second = Record("second");
    Subscription third = Record("third");
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third0"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST_F(EventTest, TokensUnsubscribeOnResetDestructionAndReassignment) {
    Subscription kept = Record("kept");
    Subscription reset = Record("reset");
    reset.Reset();
    { Subscription scoped = Record("scoped"); }
    Subscription moved = Record("replaced");
    // Assigning over a live token drops the subscription it held, so "replaced" is never called.
    moved = Record("replacement");
    Subscription target = std::move(moved);
    EXPECT_FALSE(moved.Active());
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept1", "replacement1"}));
    // What remains is "kept" and "replacement", the latter now held by target.
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST_F(EventTest, TokenOutlivingItsEventIsHarmless) {
    Subscription token;
    {
        Event<> shortLived;
        token = shortLived.Subscribe([] {});
    }
    // The event is already gone, so the reset must not reach into it.
    token.Reset();
    EXPECT_FALSE(token.Active());
}

TEST_F(EventTest, HandlerMayDropItselfWhileRunning) {
    Subscription self;
    self = event.Subscribe([&](int) {
        calls.push_back("once");
        // Ends the handler's own subscription while its code is still running; the second raise
        // then finds nothing to call.
        self.Reset();
    });
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

TEST_F(EventTest, CopiedEventStartsWithoutHandlersAndStaysSeparate) {
    Subscription original = Record("original");
    // Handlers are not copied, because the token for each one belongs to the original event.
    Event<int> copy = event;
    Subscription onCopy = copy.Subscribe([&](int) { calls.push_back("copy"); });
    event.Raise(1);
    copy.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"original1", "copy"}));
    // A move does take the handlers along: raising 3 on the new event adds the third entry, and
    // raising 4 on the old one adds none.
    Event<int> moved = std::move(copy);
    moved.Raise(3);
    copy.Raise(4);  // a moved-from event is empty, not broken
    EXPECT_EQ(calls.back(), "copy");
    EXPECT_EQ(calls.size(), 3u);
}

/// Listens while enabled, as components do with static events.
class Listener : public Engine::Component {
public:
    // Shared by all listeners and alive after any scene, so a forgotten subscription would outlast
    // its component.
    static inline Event<> changed;
    int heard = 0;
    void OnEnable() override {
        // The handler holds a plain pointer to the component, so the token must be dropped before
        // the component goes.
        token = changed.Subscribe([this] { ++heard; });
    }
    void OnDisable() override { token.Reset(); }

private:
    Subscription token;
};

TEST(EventSubscriptionTest, ComponentDropsItsTokenWhenDisabledOrDestroyed) {
    Engine::Scene scene;
    auto* o = scene.CreateObject("o");
    auto* l = o->AddComponent<Listener>();
    Listener::changed.Raise();
    o->SetActive(false);
    Listener::changed.Raise();
    o->SetActive(true);
    Listener::changed.Raise();
    // The raise made while the object was inactive is not heard, which leaves two of three.
    EXPECT_EQ(l->heard, 2);
    scene.Destroy(o);
    // Destruction takes effect at the end of a frame, so one has to run before the handlers are
    // counted.
    scene.RunFrame(1.0 / 60);
    EXPECT_EQ(Listener::changed.HandlerCount(), 0u);
    Listener::changed.Raise();
}

}  // namespace
}  // namespace EngineTests
