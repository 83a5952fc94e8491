#pragma once

#include "engine/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteData;

/// A picture, or none. Cheap to copy and to load: its pixels are only read when it is first drawn.
///
/// Paths may be given with or without the leading "images/".
class Sprite {
public:
    Sprite() = default;

    /// Reports an error and gives none when there is no such picture.
    static Sprite Load(std::string_view path);
    /// Gives none quietly.
    static Sprite Find(std::string_view path);
    /// The pictures directly in a folder, by name.
    static std::vector<Sprite> InFolder(std::string_view folder);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The last piece of its path; "" for none.
    std::string Name() const;
    /// Its native size in canvas units; zero for none.
    Vec2 Size() const;
    /// Starts decoding it in the background, so that drawing it soon costs no frame.
    void Prefetch() const;

    const SpriteData* Data() const { return m_data; }

private:
    explicit Sprite(const SpriteData* data) : m_data(data) {}

    const SpriteData* m_data = nullptr;
};

}  // namespace engine
