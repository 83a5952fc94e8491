/*
 * Turns a layout's XML into slots, and tells from an image name whether a slot is an obstacle or a
 * card, which special kind it has and which way up it lies. One slot with a bad place or queue
 * fails the whole layout, so a caller gets all the slots or none. Names are mostly matched by
 * parts of their text, so the order of the tests matters.
 */
#include "table/cards/level_layout.h"

#include "core/assertion.h"
#include "core/common/resource_functions.h"
#include "table/cards/card_names.h"

#include <algorithm>

using engine::Contains;

namespace {

/// An image name that holds one of these is an obstacle's...
constexpr std::string_view kLockerParts[] = {
    "holder",      "swamp",      "stone",       "hammer",   "snow",
    "fire",        "scoop",      "sand",        "spines_1", "flower_spine",
    "sword",       "card_lava",  "card_salt",   "frozen",   "ice_axe",
    "moss",        "wind",       "geyser",      "lizzard",  "crystal_big",
    "flamingo",    "coral_fish", "clouds",      "portal",   "scroll_closed_card",
    "scroll_card", "card_honey", "card_bubble",
};
/// ...and so is each of these whole names.
constexpr std::string_view kLockerNames[] = {
    "rock", "coral", "coral_2", "coral_3", "card_closed_energy", "energy", "magical_rune",
};

/// "cards\hearts\7_clubs.png" is "7_clubs".
std::string ImageName(std::string_view file) {
    // Without a backslash, `find_last_of` gives `npos`, and adding 1 wraps to 0, so the whole text
    // stays.
    file.remove_prefix(file.find_last_of('\\') + 1);
    return std::string(file.substr(0, file.find(".png")));
}

std::optional<Vec2> ParseCenter(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ' ');
    const std::optional<int> x = engine::ParseInt(parts[0]);
    // A lone number leaves `y` empty, and the centre is refused.
    const std::optional<int> y = parts.size() > 1 ? engine::ParseInt(parts[1]) : std::nullopt;
    if (!x || !y) {
        return {};
    }
    // The file's y grows downwards and the table's upwards, so y is subtracted the other way
    // round. A point 100 right of `kLayoutCenter` and 50 above it becomes {100, 50}.
    return Vec2{static_cast<float>(*x) - kLayoutCenter.x, kLayoutCenter.y - static_cast<float>(*y)};
}

// Anything but two parts gives a zero scale, and a part that is no number counts as 0; neither
// fails the slot.
Vec2 ParseScale(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ' ');
    if (parts.size() != 2) {
        return {};
    }
    return {engine::ParseFloat(parts[0]).value_or(0), engine::ParseFloat(parts[1]).value_or(0)};
}

/// A bad angle only costs the slot its tilt; without a place or a queue the layout can't be trusted.
std::optional<CardInfo> ReadSlot(const XmlElement& element) {
    // An attribute that is absent takes its default, so only text that is present and malformed
    // can fail here.
    const std::optional<Vec2> center = ParseCenter(element.AttributeOr("center_pos", "720 540"));
    const std::optional<int> renderQueue = engine::ParseInt(element.AttributeOr("render_queue", "-1"));
    const std::optional<float> angle = engine::ParseFloat(element.AttributeOr("angle", "0"));
    myassert(angle.has_value(), Format("Bad angle in line {0} of the layout", element.line));
    if (!myassert(center && renderQueue, Format("Bad center_pos or render_queue in line {0}", element.line))) {
        return {};
    }
    return CardInfo{
        .m_centerPos = *center,
        .m_scale = ParseScale(element.AttributeOr("scale")),
        .m_cardName = ImageName(element.AttributeOr("image")),
        .m_renderQueue = *renderQueue,
        .m_angle = angle.value_or(0),
    };
}

}  // namespace

std::string LayoutPath(int turnId, int handId) {
    return Format("data/game_board/turn_{0}/hand_{1}_cards", turnId, handId);
}

std::optional<std::vector<CardInfo>> ReadLayout(std::string_view path) {
    const std::optional<XmlElement> root = Resources::LoadXml(path);
    if (!myassert(root.has_value(), Format("{0} {1}", kNoRootElement, path))) {
        return {};
    }
    return ReadLayout(*root);
}

std::optional<std::vector<CardInfo>> ReadLayout(const XmlElement& root) {
    if (!myassert(!root.children.empty(), "The layout holds no card")) {
        return {};
    }
    std::vector<CardInfo> slots;
    for (const XmlElement& element : root.children) {
        const std::optional<CardInfo> slot = ReadSlot(element);
        if (!slot) {
            // Drops the slots read so far as well.
            return {};
        }
        slots.push_back(*slot);
    }
    return slots;
}

std::vector<CardInfo> InCreationOrder(std::vector<CardInfo> slots) {
    // Lowest queue first. The sort is stable, so slots with equal queues keep the file's order:
    // queues 3, 1, 3 give the second slot, then the first, then the third.
    std::ranges::stable_sort(slots, {}, &CardInfo::m_renderQueue);
    return slots;
}

// The box is laid out around the origin, so the card turns about its own centre before it is moved
// into place.
engine::Box CardBox(Vec2 centerPos, float angle) {
    return engine::Box::Of(engine::Transform::Of(centerPos, angle), {-kCardSize / 2, kCardSize / 2});
}

CardFace CardFaceOf(std::string_view imageStr) {
    // These exact names come first because later tests would catch them: "random_card_opened" also
    // holds "random_card", and "scroll_closed_card" holds "_closed". The empty name leaves the
    // card to be drawn from the shared deck.
    if (imageStr == "random_card_opened" || imageStr == "scroll_closed_card" ||
        Contains(imageStr, "sword_blooming_flower_spines")) {
        return {"", true};
    }
    // Ahead of the "_closed" test, which would cut "card_closed_energy" into the name
    // "card_closed".
    if (Contains(imageStr, "random_card") || imageStr == "card_closed_energy" || imageStr == "card_closed_energy1") {
        return {"", false};
    }
    if (Contains(imageStr, "_closed")) {
        const std::vector<std::string> parts = engine::Split(imageStr, '_');
        // "7_clubs_closed" becomes "7_clubs", face down.
        return {CardName(parts[0], parts[1]), false};
    }
    if (Contains(imageStr, "clouds_")) {
        return {"", false};
    }
    // What is left is taken as the card's own name, so "7_clubs" lies face up.
    return {std::string(imageStr), true};
}

CardTypes GetCardTypeByName(std::string_view name) {
    // Tested first, so a name that also holds "waterfall" is still ice.
    if (Contains(name, "ice")) {
        return CardTypes::ICE;
    }
    if (Contains(name, "waterfall")) {
        return CardTypes::WATER;
    }
    // The final 1 matters: plain "card_closed_energy" is a `DEFAULT` card.
    return Contains(name, "card_closed_energy1") ? CardTypes::CARD_ENERGY : CardTypes::DEFAULT;
}

bool IsLocker(std::string_view name) {
    // A waterfall's own cards carry its name, and are cards all the same.
    const bool isWater = Contains(name, "waterfall") ? !Contains(name, "random_card") : Contains(name, "water");
    // The whole names are compared exactly because some are parts of card names:
    // "card_closed_energy1" holds "energy" and yet is no obstacle.
    return isWater || std::ranges::count(kLockerNames, name) > 0 ||
           std::ranges::any_of(kLockerParts, [name](std::string_view part) { return Contains(name, part); });
}
