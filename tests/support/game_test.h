#pragma once

#include "core/core.h"
#include "harness/harness.h"
#include "harness/profile_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The base of tests that run the whole game. A test fails if the game reported an error that the test didn't take.
class GameTest : public testing::Test {
protected:
    /// Starts the game, in place of any earlier run of this test, and waits until the fade has cleared.
    void Launch(const ProfileBuilder& profile = {}, LaunchOptions options = {});
    /// The same, but runs only the first frame. With no `options.profile` it is a first run.
    void Boot(LaunchOptions options = {});
    Harness& game() { return *m_game; }

    /// Waits until no scene change is pending and the fade has cleared.
    void WaitForScene();
    /// Waits until that dialog is the topmost and has come to rest.
    void WaitForDialog(std::string_view templateName);
    void WaitForNoDialog();

    /// The template names of the open dialogs, the topmost last.
    std::vector<std::string> OpenDialogNames() const;
    /// What the label that `Harness::Find` gives reads, without colour tags.
    std::string Label(std::string_view name);
    /// An attribute of the stored document's root, and a flag in it; "" when absent.
    std::string SavedAttribute(std::string_view name);
    std::string SavedFlag(std::string_view name);
    /// All that has reached the analytics service, one line of JSON a report.
    std::string Reports();
    static std::string FlagIn(const XmlElement& profile, std::string_view name);

    void TearDown() override;

private:
    std::optional<Harness> m_game;
};
