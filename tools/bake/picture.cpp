/*
 * Reads what the baker needs to know of an SVG file from its root tag and has rsvg-convert turn
 * the file into a PNG. The content key taken in Read names the PNG in the cache, so an unchanged
 * picture is not converted again. FitsAtlas settles the density here, and the sheets group and
 * load pictures by the same answer.
 */
#include "picture.h"

#include "cache.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

namespace fs = std::filesystem;

// With its padding such a side still fits the largest atlas page, so a page can always take at
// least one sprite.
constexpr int kLongestAtlasSide = 1024;
// 1000 x 490 just fits; 1000 x 500 stands alone.
constexpr int kLargestAtlasArea = 700 * 700;

// Starts the program without a shell, so file names need no quoting. True only when it could be
// started and exited with 0; a signal also leaves a status other than 0.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// Only the opening tag is parsed: every build reads every picture, and some are large.
std::string RootTag(const std::string& svg) {
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    if (end == std::string::npos)
        return {};
    // Closes the tag so that it parses as a whole document. The cut leaves out the '>', so a tag
    // that already ended in "/>" needs only that back.
    return svg.substr(start, end - start) + (svg[end - 1] == '/' ? ">" : "/>");
}

std::array<int, 4> ParseSlice(const char* text, const Picture& picture) {
    std::array<int, 4> borders{};
    std::istringstream numbers(text);
    for (int& border : borders) {
        float value = 0;
        if (!(numbers >> value) || value < 0)
            throw std::runtime_error(
                fmt::format("{}: data-slice is not \"left top right bottom\"", picture.file.string()));
        // Rounds halves up: "4.5 8 4.5 8" gives 5, 8, 5, 8. Numbers are separated by spaces; a
        // comma ends the reading and throws.
        border = static_cast<int>(std::lround(value));
    }
    return borders;
}

}  // namespace

Picture Picture::Read(const fs::path& assets, const fs::path& file) {
    const std::string svg = ReadFile(file);
    pugi::xml_document document;
    document.load_string(RootTag(svg).c_str());
    const pugi::xml_node root = document.document_element();

    Picture picture;
    picture.path = file.lexically_relative(assets).replace_extension().generic_string();
    picture.file = file;
    picture.key = ContentKey(svg);
    picture.width = static_cast<int>(std::lround(root.attribute("width").as_float()));
    picture.height = static_cast<int>(std::lround(root.attribute("height").as_float()));
    // A missing attribute reads as 0, and so does a file without an svg tag, so both end here.
    if (picture.width <= 0 || picture.height <= 0)
        throw std::runtime_error(fmt::format("{}: <svg> needs a width and a height", file.string()));
    if (const auto slice = root.attribute("data-slice"))
        picture.slice = ParseSlice(slice.value(), picture);
    picture.hollow = root.attribute("data-hollow").as_bool();
    return picture;
}

bool Picture::FitsAtlas() const {
    return std::max(width, height) <= kLongestAtlasSide && width * height <= kLargestAtlasArea;
}

fs::path Picture::Rasterise(const Cache& cache) const {
    const int density = FitsAtlas() ? 2 : 1;
    return cache.Get(fmt::format("{}@{}.png", key, density), [&](const fs::path& output) {
        if (!Run({"rsvg-convert", "--width", std::to_string(width * density), "--height",
                  std::to_string(height * density), "--output", output.string(), fs::absolute(file).string()}))
            throw std::runtime_error(fmt::format("{}: rsvg-convert failed", file.string()));
    });
}

}  // namespace bake
