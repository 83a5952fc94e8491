#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Assets;

/// How long each clip lasts, read from the first and last page of its Ogg Vorbis file without decoding it.
class ClipLengths {
public:
    explicit ClipLengths(const Assets& assets) : m_assets(assets) {}

    /// In seconds; none when the file is missing or is not Ogg Vorbis.
    std::optional<float> Of(std::string_view clip);

    static std::string FileOf(std::string_view clip) { return std::string(clip) + ".ogg"; }
    static bool IsMusic(std::string_view clip) { return clip.starts_with("music/"); }

private:
    const Assets& m_assets;
    std::map<std::string, std::optional<float>, std::less<>> m_known;
};

}  // namespace platform
