/*
 * Packs a folder's small pictures into atlas pages at two densities, and writes each big picture
 * to a file of its own. Group decides which pictures belong together, and the constructor derives
 * the sheet's name from them. Bake then loads the sprites, lays them out, writes the pages and
 * describes them in an index file. Layout is reckoned in single-density pixels throughout; the
 * double page repeats it with every number doubled.
 */
#include "sheet.h"

#include "bitmap.h"
#include "cache.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestPageSide = 256;
constexpr int kLargestPageSide = 2048;
constexpr int kPadding = 2;

// The picture is borrowed from the sheet, which must outlive the sprite. The double pixels stay
// blank for a picture that stands alone, and trim is in single-density pixels.
struct Sprite {
    const Picture* picture = nullptr;
    Image pixels;
    Image doublePixels;
    Rect trim;
};

Sprite LoadSprite(const Picture& picture, const Cache& cache) {
    Sprite sprite{.picture = &picture, .pixels = ReadPng(picture.Rasterise(cache))};
    // Rasterise asks the same question, so these pixels are at double density here: a 100 x 60
    // picture arrives as 200 x 120 and is halved.
    if (picture.FitsAtlas()) {
        sprite.doublePixels = std::move(sprite.pixels);
        sprite.pixels = Halve(sprite.doublePixels);
    }
    // A sliced picture is kept whole, because its borders are measured from its full edges.
    sprite.trim = picture.slice ? Rect{0, 0, picture.width, picture.height} : InkedArea(sprite.pixels);
    return sprite;
}

pugi::xml_node DescribePage(pugi::xml_node index, const std::string& file, const Image& image) {
    pugi::xml_node page = index.append_child("page");
    page.append_attribute("file") = file.c_str();
    page.append_attribute("width") = image.width;
    page.append_attribute("height") = image.height;
    return page;
}

// Gives the full size as well as the trimmed part and its offset, so the clear margin that was cut
// off can be reckoned back in. The hollow mark is written only along with a slice.
void DescribeSprite(pugi::xml_node page, const Sprite& sprite, int x, int y) {
    pugi::xml_node node = page.append_child("sprite");
    node.append_attribute("path") = sprite.picture->path.c_str();
    node.append_attribute("width") = sprite.picture->width;
    node.append_attribute("height") = sprite.picture->height;
    node.append_attribute("x") = x;
    node.append_attribute("y") = y;
    node.append_attribute("w") = sprite.trim.width;
    node.append_attribute("h") = sprite.trim.height;
    node.append_attribute("trim-x") = sprite.trim.x;
    node.append_attribute("trim-y") = sprite.trim.y;
    if (const auto& slice = sprite.picture->slice) {
        node.append_attribute("left") = (*slice)[0];
        node.append_attribute("top") = (*slice)[1];
        node.append_attribute("right") = (*slice)[2];
        node.append_attribute("bottom") = (*slice)[3];
        node.append_attribute("hollow") = sprite.picture->hollow;
    }
}

void BakeAlone(const Sprite& sprite, const fs::path& stem, pugi::xml_node index) {
    Image image = Image::Blank(sprite.trim.width, sprite.trim.height);
    // No neighbours share this file, so there is nothing to extrude.
    CopyExtruded(sprite.pixels, sprite.trim, image, 0, 0, 0);
    const bool opaque = IsOpaque(image);
    const fs::path file = stem.string() + (opaque ? ".jpg" : ".png");
    (opaque ? WriteJpeg : WritePng)(image, file);
    DescribeSprite(DescribePage(index, file.filename(), image), sprite, 0, 0);
}

/// Takes out of `waiting` the places that fit on one page, the smallest that holds them all if there is one.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    // Each try packs everything afresh and overwrites the places of the last. If even the largest
    // page can't hold them all, its result stands, and what was not packed waits for the next
    // page.
    for (int side = kSmallestPageSide; side <= kLargestPageSide; side *= 2) {
        std::vector<stbrp_node> nodes(side);
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size())))
            break;
    }
    // The packed ones move to the back, where they can be cut off. Their ids still lead to the
    // sprites, as positions in the list no longer do.
    const auto firstPlaced =
        std::stable_partition(waiting.begin(), waiting.end(), [](const stbrp_rect& each) { return !each.was_packed; });
    std::vector<stbrp_rect> placed(firstPlaced, waiting.end());
    waiting.erase(firstPlaced, waiting.end());
    return placed;
}

void BakePage(const std::vector<Sprite>& sprites, const std::vector<stbrp_rect>& places, const std::string& stem,
              pugi::xml_node index) {
    int width = 0;
    int height = 0;
    // The page shrinks to what is used: if the places on a 512 page end at 300 and 420, it is 420
    // wide.
    for (const stbrp_rect& place : places) {
        width = std::max(width, place.x + place.w);
        height = std::max(height, place.y + place.h);
    }
    Image image = Image::Blank(width, height);
    Image doubleImage = Image::Blank(2 * width, 2 * height);
    const fs::path file = stem + ".png";
    const fs::path doubleFile = stem + "@2x.png";
    pugi::xml_node page = DescribePage(index, file.filename(), image);
    page.append_attribute("double-file") = doubleFile.filename().c_str();

    for (const stbrp_rect& place : places) {
        const Sprite& sprite = sprites[place.id];
        const Rect trim = sprite.trim;
        // A place includes the padding on both sides. A trim 10 wide at place 20 takes 14 columns:
        // the sprite fills 22 to 31 and its border reaches from 20 to 33. On the double page that
        // is 44 to 63, and 40 to 67.
        const int x = place.x + kPadding;
        const int y = place.y + kPadding;
        CopyExtruded(sprite.pixels, trim, image, x, y, kPadding);
        CopyExtruded(sprite.doublePixels, {2 * trim.x, 2 * trim.y, 2 * trim.width, 2 * trim.height}, doubleImage, 2 * x,
                     2 * y, 2 * kPadding);
        DescribeSprite(page, sprite, x, y);
    }
    WritePng(image, file);
    WritePng(doubleImage, doubleFile);
}

void BakeAtlas(const std::vector<Sprite>& sprites, const fs::path& stem, pugi::xml_node index) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(sprites.size());
    for (const Sprite& sprite : sprites)
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = sprite.trim.width + 2 * kPadding,
                           .h = sprite.trim.height + 2 * kPadding});
    // Ends because each page takes at least one sprite: the longest side allowed in an atlas,
    // 1024, is 1028 with padding and fits 2048.
    for (int page = 0; !waiting.empty(); ++page)
        BakePage(sprites, FillPage(waiting), fmt::format("{}-{}", stem.string(), page), index);
}

}  // namespace

// Hashes every path and key in order, so a picture that is added, removed, renamed or edited gives
// the sheet a new name and has it baked again.
Sheet::Sheet(std::string label, std::vector<Picture> pictures) : m_pictures(std::move(pictures)) {
    std::string content;
    for (const Picture& picture : m_pictures)
        content += picture.path + ' ' + picture.key + '\n';
    // The name serves as a single folder and file name, so "images/ui" becomes "images-ui".
    std::replace(label.begin(), label.end(), '/', '-');
    m_name = label + '-' + ContentKey(content);
}

// Each big picture becomes a sheet of its own, so the members of a sheet all give the same answer
// to FitsAtlas.
std::vector<Sheet> Sheet::Group(const std::vector<Picture>& pictures) {
    std::vector<Sheet> sheets;
    std::map<std::string, std::vector<Picture>> folders;
    for (const Picture& picture : pictures) {
        if (picture.FitsAtlas())
            folders[fs::path(picture.path).parent_path()].push_back(picture);
        else
            sheets.push_back({picture.path, {picture}});
    }
    // Atlases take the longest, so they go first.
    for (auto& [folder, members] : folders)
        sheets.insert(sheets.begin(), {folder, std::move(members)});
    return sheets;
}

// The folder is a temporary one that the cache renames afterwards. Page files are therefore named
// after the sheet, and the index lists bare file names.
void Sheet::Bake(const Cache& cache, const fs::path& folder) const {
    std::vector<Sprite> sprites;
    sprites.reserve(m_pictures.size());
    for (const Picture& picture : m_pictures)
        sprites.push_back(LoadSprite(picture, cache));

    fs::create_directories(folder);
    pugi::xml_document document;
    const pugi::xml_node index = document.append_child("sprites");
    // The first picture speaks for the rest, as Group never mixes the two kinds.
    if (m_pictures.front().FitsAtlas())
        BakeAtlas(sprites, folder / m_name, index);
    else
        BakeAlone(sprites.front(), folder / m_name, index);
    // Throwing here keeps the cache from taking in a sheet without its index.
    if (!document.save_file((folder / kIndexFile).c_str()))
        throw std::runtime_error(fmt::format("{}: cannot be written", (folder / kIndexFile).string()));
}

}  // namespace bake
