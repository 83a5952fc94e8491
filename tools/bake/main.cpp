/// Turns the SVG files under images/ into the bitmaps that the game loads, and writes the manifest that says where each
/// picture lies. Every build runs it; only what has changed is baked again.

#include "cache.h"
#include "picture.h"
#include "sheet.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

// Workers draw the next index from a shared counter, so a slow item holds up one thread and not a
// fixed share of the list. Work runs on several threads at once and must not change shared state
// unguarded.
template <typename Item, typename Work>
void InParallel(const std::vector<Item>& items, Work work) {
    std::atomic<std::size_t> next = 0;
    // The thread count may be reported as 0 when it is unknown. The futures are declared after the
    // counter and so are destroyed first; each waits for its thread, which keeps the counter alive
    // when get throws below.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < items.size(); i = next++)
                work(items[i]);
        });
    // Rethrows what a worker threw. That worker took no more items, while the others carry on to
    // the end of the list.
    for (auto& worker : workers)
        worker.get();
}

std::vector<Picture> FindPictures(const fs::path& assets) {
    std::vector<Picture> pictures;
    if (fs::is_directory(assets / "images"))
        for (const fs::path& file : fs::recursive_directory_iterator(assets / "images"))
            if (file.extension() == ".svg")
                pictures.push_back(Picture::Read(assets, file));
    // Folders are walked in no fixed order, and a sheet's name depends on the order of its
    // pictures. Unsorted, the same files could bake again under another name.
    std::ranges::sort(pictures, {}, &Picture::path);
    return pictures;
}

// Rasterises first, spread over all threads picture by picture, then bakes sheets that find their
// PNG files in the cache. Otherwise one big folder would rasterise its pictures one after another
// on a single thread.
void BakeMissing(const std::vector<Sheet>& sheets, const Cache& cache) {
    std::vector<Picture> pictures;
    for (const Sheet& sheet : sheets)
        if (!cache.Has(sheet.name()))
            pictures.insert(pictures.end(), sheet.pictures().begin(), sheet.pictures().end());
    InParallel(pictures, [&](const Picture& picture) { picture.Rasterise(cache); });
    InParallel(sheets, [&](const Sheet& sheet) {
        cache.Get(sheet.name(), [&](const fs::path& folder) { sheet.Bake(cache, folder); });
    });
}

/// A page's name holds its content key, so one that is already there is up to date.
void LinkOrCopy(const fs::path& from, const fs::path& to) {
    if (fs::exists(to))
        return;
    // A link fails, for one, when cache and output lie on different file systems. The copy then
    // gets its final name only once complete, because a file with that name counts as up to date.
    std::error_code linkFailed;
    fs::create_hard_link(from, to, linkFailed);
    if (linkFailed) {
        const fs::path unfinished = to.string() + ".unfinished";
        fs::copy_file(from, unfinished, fs::copy_options::overwrite_existing);
        fs::rename(unfinished, to);
    }
}

// Pages go out first, then the manifest, and old pages are removed last, so a run that stops early
// leaves the previous manifest with its pages.
void Publish(const std::vector<Sheet>& sheets, const Cache& cache, const fs::path& output, const std::string& name) {
    const fs::path pages = "atlases";
    fs::create_directories(output / pages);
    fs::create_directories(output / "manifests");

    pugi::xml_document manifest;
    pugi::xml_node root = manifest.append_child("sprites");
    std::set<fs::path> published;
    for (const Sheet& sheet : sheets) {
        const fs::path folder = cache.PathOf(sheet.name());
        pugi::xml_document index;
        if (!index.load_file((folder / Sheet::kIndexFile).c_str()))
            throw std::runtime_error(fmt::format("{}: damaged; delete it", folder.string()));
        for (const pugi::xml_node page : index.document_element()) {
            // A picture baked alone has no double-file, and its empty attribute is skipped.
            for (pugi::xml_attribute file : {page.attribute("file"), page.attribute("double-file")}) {
                if (!file)
                    continue;
                const fs::path asset = pages / file.value();
                LinkOrCopy(folder / file.value(), output / asset);
                published.insert(output / asset);
                // Changes the loaded index, so it must come before the page is copied into the
                // manifest: "a-0.png" becomes "atlases/a-0.png".
                file = asset.c_str();
            }
            root.append_copy(page);
        }
    }

    const fs::path unfinished = output / "manifest.unfinished";
    if (!manifest.save_file(unfinished.c_str()))
        throw std::runtime_error(fmt::format("{}: cannot be written", unfinished.string()));
    fs::rename(unfinished, output / "manifests" / (name + ".xml"));
    // Whatever this run did not publish goes, whichever manifest lists it, so an output folder
    // serves one manifest name.
    for (const fs::path& file : fs::directory_iterator(output / pages))
        if (!published.contains(file))
            fs::remove(file);
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) try {
    std::string assets;
    std::string output;
    std::string name;
    std::string cacheFolder;
    CLI::App app("Bakes Mirevale's pictures into atlases.");
    app.add_option("--assets", assets, "The folder that holds images/")->required();
    app.add_option("--out", output, "Where atlases/ and manifests/ go")->required();
    app.add_option("--name", name, "The manifest's name")->required();
    app.add_option("--cache", cacheFolder, "Where finished work is kept, unless MIREVALE_BAKE_CACHE says")->required();
    CLI11_PARSE(app, argc, argv);

    const char* sharedCache = std::getenv("MIREVALE_BAKE_CACHE");
    // An empty variable counts as unset. The --cache option stays required even when the variable
    // wins.
    const bake::Cache cache(sharedCache && *sharedCache ? sharedCache : cacheFolder);
    const auto sheets = bake::Sheet::Group(bake::FindPictures(assets));
    bake::BakeMissing(sheets, cache);
    bake::Publish(sheets, cache, output, name);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bake: error: %s\n", error.what());
    return 1;
}
