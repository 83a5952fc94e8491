/*
 * Reads the XML manifests into a map from path to sprite and a list of pages, then answers lookups
 * from these alone. The constructor does all the reading, and nothing changes afterwards, so the
 * pointers that Find and List return stay good while the catalog lives. A sprite refers to its
 * page by index, which is why pages are only ever appended.
 */
#include "engine/render/sprite_catalog.h"

#include "platform/assets.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// An attribute that is absent counts as 0, so a plain picture needs no border attributes to end up
// with an all-zero slice.
float Whole(pugi::xml_node node, const char* attribute) {
    return static_cast<float>(node.attribute(attribute).as_int());
}

SpriteData ReadSprite(pugi::xml_node node, const SpritePage& page, int pageIndex) {
    SpriteData sprite;
    sprite.path = node.attribute("path").value();
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
    // the name.
    sprite.name = sprite.path.substr(sprite.path.rfind('/') + 1);
    sprite.width = Whole(node, "width");
    sprite.height = Whole(node, "height");
    sprite.slice = {Whole(node, "left"), Whole(node, "top"), Whole(node, "right"), Whole(node, "bottom")};
    sprite.hollow = node.attribute("hollow").as_bool();
    sprite.trim = {Whole(node, "trim-x"), Whole(node, "trim-y"), Whole(node, "w"), Whole(node, "h")};
    sprite.page = pageIndex;
    const auto pageWidth = static_cast<float>(page.width);
    const auto pageHeight = static_cast<float>(page.height);
    // Fractions of the page size given in the manifest: x = 512 on a page 2048 wide gives 0.25,
    // which holds for the double-density file too.
    sprite.uv = {Whole(node, "x") / pageWidth, Whole(node, "y") / pageHeight, sprite.trim.width / pageWidth,
                 sprite.trim.height / pageHeight};
    return sprite;
}

}  // namespace

SpriteCatalog::SpriteCatalog(const platform::Assets& assets) {
    // In name order, so the pictures of "tests.xml" stand in for those of "game.xml".
    for (const std::string& file : assets.List("manifests"))
        ReadManifest(file, assets.Read(file).value_or(""));
}

void SpriteCatalog::ReadManifest(const std::string& file, const std::string& text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", file, line, result.description()));
    }
    for (const pugi::xml_node page : document.document_element().children("page")) {
        // Taken before the push, so it is the new page's own index. It runs on across manifests.
        const int index = static_cast<int>(m_pages.size());
        m_pages.push_back({page.attribute("file").value(), page.attribute("double-file").value(),
                           page.attribute("width").as_int(), page.attribute("height").as_int()});
        for (const pugi::xml_node node : page.children("sprite")) {
            const SpriteData sprite = ReadSprite(node, m_pages.back(), index);
            // A path that was read before is replaced. Its old page stays in the list, as removing
            // it would shift the later indices.
            m_sprites.insert_or_assign(sprite.path, sprite);
        }
    }
}

const SpriteData* SpriteCatalog::Find(std::string_view path) const {
    const auto found = m_sprites.find(path);
    return found == m_sprites.end() ? nullptr : &found->second;
}

std::vector<const SpriteData*> SpriteCatalog::List(std::string_view folder) const {
    std::string prefix(folder);
    // The slash keeps "images/ui" from also matching "images/uikit/star".
    if (!prefix.ends_with('/'))
        prefix += '/';
    std::vector<const SpriteData*> sprites;
    // Paths with the same prefix are neighbours in the sorted map, so the walk stops at the first
    // that differs. A further slash after the prefix means a subfolder, which is left out.
    for (auto each = m_sprites.lower_bound(prefix); each != m_sprites.end() && each->first.starts_with(prefix); ++each)
        if (each->first.find('/', prefix.size()) == std::string::npos)
            sprites.push_back(&each->second);
    return sprites;
}

}  // namespace engine
