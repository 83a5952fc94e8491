/*
 * Turns finished layouts into text: an XML layout for one design, and an SVG sheet that shows many
 * sketches at once. The XML path only converts coordinates and prints the slots in their given
 * order. The sheet path first builds a Table from each sketch, because the colours depend on what
 * covers what, then draws one rectangle per piece. On both paths y is flipped, since it grows
 * upwards on the table and downwards in the output.
 */
#include "output.h"

#include "table/cards/level_layout.h"

#include <fmt/format.h>

namespace levelgen {

namespace {

constexpr Vec2 kCell{1400, 830};
// Changes only the shown size, as the viewBox stays in table units: a cell of 1400 by 830 shows as
// 322 by 190.9.
constexpr float kSheetScale = 0.23f;

// The order of the tests matters: a key is gold whatever its role, and only pieces of the card
// role are judged by cover and face.
std::string_view ColorOf(const Piece& piece) {
    if (piece.kind->isKey) {
        return "#ffd23f";
    }
    if (piece.kind->role != Role::kCard) {
        return piece.kind->HasCard() ? "#a58bd6" : "#e2603f";
    }
    return piece.over == 0 ? "#fff8e8" : CardFaceOf(piece.slot.m_cardName).opened ? "#b9b4a8" : "#1f7f86";
}

// The rectangle is centred on the origin, so it turns about its own middle before it is moved.
// Flipping y also reverses the sense of rotation, hence the negated angle.
std::string Outline(const Piece& piece) {
    const Vec2 at = piece.slot.m_centerPos - kTableArea.Center();
    const Vec2 size = piece.kind->size;
    return fmt::format(
        R"svg(<rect transform="translate({} {}) rotate({})" x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)svg",
        at.x, -at.y, -piece.slot.m_angle, -size.x / 2, -size.y / 2, size.x, size.y, piece.kind->HasCard() ? 12 : 50,
        ColorOf(piece));
}

}  // namespace

std::string LayoutXml(const Design& design) {
    std::string text = fmt::format("<!-- Written by levelgen. -->\n<cards family=\"{}\">\n", design.family);
    for (const CardInfo& slot : design.slots) {
        text += fmt::format("  <card image=\"{}\" center_pos=\"{} {}\" angle=\"{}\" render_queue=\"{}\"{}/>\n",
                            slot.m_cardName, std::lround(kLayoutCenter.x + slot.m_centerPos.x),
                            std::lround(kLayoutCenter.y - slot.m_centerPos.y), std::lround(slot.m_angle),
                            slot.m_renderQueue, IsLocker(slot.m_cardName) ? " scale=\"1 1\"" : "");
    }
    return text + "</cards>\n";
}

std::string ContactSheet(const std::vector<Sketch>& sketches, int across) {
    // Rounds the rows up: 7 sketches, 3 across, give (7 + 2) / 3 = 3 rows. The count across must
    // be at least 1.
    const Vec2 size{kCell.x * across, kCell.y * ((sketches.size() + across - 1) / across)};
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)",
                    size.x * kSheetScale, size.y * kSheetScale, size.x, size.y);
    for (int i = 0; i < static_cast<int>(sketches.size()); ++i) {
        const int column = i % across;
        const int row = i / across;
        // Puts the origin in the middle of the cell: with 3 across, sketch 4 has column 1 and row
        // 1, so its centre is at 2100, 1245.
        svg +=
            fmt::format(R"svg(<g transform="translate({} {})">)svg", kCell.x * (column + 0.5f), kCell.y * (row + 0.5f));
        svg += fmt::format(
            R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#2d3b2c" stroke="#000" stroke-width="10"/>)",
            -kCell.x / 2, -kCell.y / 2, kCell.x, kCell.y);
        svg += fmt::format(R"(<text x="-680" y="-360" font-size="56" fill="#fff">{}</text>)", sketches[i].caption);
        svg += R"svg(<g transform="translate(0 25)" stroke="#111" stroke-width="6">)svg";
        const Table table(sketches[i].slots);
        // SVG paints in document order, so later pieces cover earlier ones.
        for (const Piece& piece : table.Pieces()) {
            svg += Outline(piece);
        }
        svg += "</g></g>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace levelgen
