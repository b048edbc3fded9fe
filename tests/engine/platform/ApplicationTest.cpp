/*
 * Checks the static Application values: build identity, frame rate limits and the request to go to
 * the back. They are shared by the whole process, so each test that changes them puts them back.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include "engine/platform/Application.h"

using Engine::Application;

namespace {

TEST(ApplicationTest, IdentityComesFromTheBuild) {
    EXPECT_EQ(Application::Version(), TILVANE_VERSION);
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_EQ(Application::Identifier(), "com.tilvane.game");
    utsname name{};
    ASSERT_EQ(uname(&name), 0);
    EXPECT_EQ(Application::OperatingSystem(), std::string(name.sysname) + " " + name.release);
}

TEST(ApplicationTest, TargetFrameRateIsKeptWithinSaneValues) {
    // Holds only while nothing earlier in the process has left a rate set.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // Zero turns into -1, the value for no target, while 100000 is cut to 1000.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(100000);
    EXPECT_EQ(Application::TargetFrameRate(), 1000);
    Application::SetTargetFrameRate(-1);
}

TEST(ApplicationTest, MoveTaskToBackCallsTheBackEndAndIsCounted) {
    Application::ResetMoveTaskToBackCount();
    Application::MoveTaskToBack();
    EXPECT_EQ(Application::MoveTaskToBackCount(), 1);
    int minimised = 0;
    Application::SetMoveTaskToBackHandler([&] { ++minimised; });
    Application::MoveTaskToBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_EQ(Application::MoveTaskToBackCount(), 2);
    // The handler refers to a local variable, so it must be removed before the test returns.
    Application::SetMoveTaskToBackHandler(nullptr);
    Application::ResetMoveTaskToBackCount();
}

}  // namespace
