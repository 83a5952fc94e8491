#pragma once

#include "designer.h"

#include <string>
#include <vector>

namespace levelgen {

/// The text of a layout file.
std::string LayoutXml(const Design& design);

struct Sketch {
    std::string caption;
    std::vector<CardInfo> slots;
};

/// An SVG picture of many layouts in outline, `across` in a row.
std::string ContactSheet(const std::vector<Sketch>& sketches, int across);

}  // namespace levelgen
