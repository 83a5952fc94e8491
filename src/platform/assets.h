#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The files that ship with the game, by their path under assets/ WITH the extension ("data/game_settings.xml").
///
/// What the build bakes ("atlases/", "fonts/") and any overlay appear in the same tree. May be used from any thread.
class Assets {
public:
    virtual ~Assets() = default;

    /// The file's bytes, or none when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;

    /// The paths of the files in a folder and in the folders below it, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

}  // namespace platform
