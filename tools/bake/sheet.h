#pragma once

#include "picture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Pictures that are baked together: the small ones of a folder, or one big one.
class Sheet {
public:
    /// In a baked sheet's folder, beside its pages: the manifest's <page> elements, with bare file names.
    static constexpr const char* kIndexFile = "index.xml";

    static std::vector<Sheet> Group(const std::vector<Picture>& pictures);

    /// Readable, and different whenever any of the pictures is.
    const std::string& name() const { return m_name; }
    const std::vector<Picture>& pictures() const { return m_pictures; }

    /// Creates `folder` with the pages and their index.
    void Bake(const Cache& cache, const std::filesystem::path& folder) const;

private:
    Sheet(std::string label, std::vector<Picture> pictures);

    std::string m_name;
    std::vector<Picture> m_pictures;
};

}  // namespace bake
