#pragma once

#include "harness/harness.h"
#include "harness/profile_builder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Where one subject of the gallery sits for its pictures: a game of its own, and the steps that lead to most subjects.
///
/// Each step throws `HarnessError` when the game doesn't follow.
class Studio {
public:
    /// The pictures are named after `stem`, a path without its ending.
    Studio(LaunchOptions options, std::filesystem::path stem);

    /// A player with all six companions and means to spare, to whom nothing opens unasked.
    static ProfileBuilder Veteran(int turnId = 26);

    Harness& game() { return m_game.value(); }
    int pictures() const { return m_pictures; }
    /// Prints the game's errors, and counts them.
    int ReportErrors() const;

    void LaunchFirstRun();
    /// Ends when the map has faded in.
    void Launch(const ProfileBuilder& profile);
    /// Ends when the cards lie still, or a dialog is open.
    void Deal(const ProfileBuilder& profile, int turnId, int handId);

    void WaitUntil(std::string_view what, const std::function<bool()>& condition);
    /// Until that dialog is on top and its opening show is over.
    void WaitForDialog(std::string_view templateName);
    void Open(std::string_view button, std::string_view templateName);

    /// `view` tells several pictures of one subject apart.
    void Shoot(std::string_view view = "");
    /// Follows the next story or tutorial to its end, with a picture of each page.
    void ShootScript();

private:
    LaunchOptions m_options;
    std::filesystem::path m_stem;
    std::optional<Harness> m_game;
    int m_pictures = 0;
};
