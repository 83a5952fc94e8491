/*
 * Looks pictures up in the current world's sprite store and wraps the pointer it gets, so a sprite
 * owns no picture data and a null pointer stands for no picture.
 */
#include "engine/sprite.h"

#include "engine/log.h"
#include "engine/text_utils.h"
#include "engine/world.h"

namespace engine {
namespace {

// Both spellings have to give the same key: "ui/coin" becomes "images/ui/coin", and
// "images/ui/coin" stays as it is.
std::string FullPath(std::string_view path) {
    constexpr std::string_view kFolder = "images/";
    return std::string(path.starts_with(kFolder) ? "" : kFolder).append(path);
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) {
        ReportError(Format("there is no picture \"{0}\"", FullPath(path)));
    }
    return sprite;
}

Sprite Sprite::Find(std::string_view path) {
    return Sprite(World::Current().sprites().Find(FullPath(path)));
}

std::vector<Sprite> Sprite::InFolder(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const SpriteData* data : World::Current().sprites().List(FullPath(folder))) {
        sprites.push_back(Sprite(data));
    }
    return sprites;
}

std::string Sprite::Name() const {
    return m_data ? m_data->name : "";
}

Vec2 Sprite::Size() const {
    return m_data ? Vec2{m_data->width, m_data->height} : Vec2{};
}

void Sprite::Prefetch() const {
    // A sprite that is none has no page to prefetch.
    if (m_data) {
        World::Current().textures().Prefetch(m_data->page);
    }
}

}  // namespace engine
