/*
 * Turns the settings document into the lookup tables in `Globals`. One overload of
 * `ParseGameSettings` loads the document and hands its root to the other, which runs a parser for
 * each part. The parsers share small helpers that turn text into numbers, complain about bad data
 * by name and refuse repeated keys. The tables are added to and not cleared, so the document is to
 * be read once. The coin packs come from a fixed list and need no document.
 */
#include "core/settings/game_settings.h"

#include "core/core.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace GameSettings {
namespace {

using engine::XmlAttribute;

void Complain(std::string_view what, std::string_view name) {
    myassert(false, Format("game_settings: {0} \"{1}\"", what, name));
}

// Gives null after a complaint, and leaves it to the caller to skip the entry or to use a default.
// `owner` is the name that the message shows.
std::optional<int> Integer(std::string_view text, std::string_view owner) {
    const std::optional<int> number = engine::ParseInt(text);
    if (!number) {
        Complain("bad number in", owner);
    }
    return number;
}

std::optional<int> Integer(const XmlAttribute& attribute) {
    return Integer(attribute.value, attribute.name);
}

/// The number that ends a name such as "level_12".
std::optional<int> KeyAfterLastUnderscore(const std::string& name) {
    // A name without an underscore is one single piece, so the whole name must then be a number.
    return Integer(engine::Split(name, '_').back(), name);
}

/// An empty section, after an assertion, when it is missing.
const XmlElement& RequiredSection(const XmlElement& root, std::string_view name) {
    // Static, because callers use the reference after the return; their loops then run zero times.
    static const XmlElement kEmpty;
    const XmlElement* section = root.Child(name);
    if (!section) {
        Complain("missing section", name);
    }
    return section ? *section : kEmpty;
}

/// A key that comes twice keeps its first value.
template <class Table, class Key, class Value>
void Add(Table& table, const Key& key, Value value, std::string_view name) {
    if (table.contains(key)) {
        Complain("repeated key", name);
    } else {
        table[key] = std::move(value);
    }
}

void ParseStarPercents(const XmlElement& root, std::string_view name, std::vector<int>& percents) {
    for (const std::string& piece : engine::Split(root.AttributeOr(name), ' ')) {
        if (const auto percent = Integer(piece, name)) {
            percents.push_back(*percent);
        }
    }
}

void ParseCharactersDialogsInfo(const XmlElement& root) {
    for (const XmlAttribute& attribute : RequiredSection(root, "characters_dialogs").attributes) {
        const std::vector<std::string> pieces = engine::Split(attribute.name, '_');
        // A name that gives no number is filed under 0 after the complaint, and a second such name
        // then counts as repeated.
        const int key = Integer(pieces.size() == 2 ? pieces[1] : "", attribute.name).value_or(0);
        Add(Globals.gCharactersDialogsInfo, key, attribute.value, attribute.name);
    }
}

CompanionsSettings ParseCompanion(const XmlElement& element) {
    const auto number = [&](std::string_view name) {
        return Integer(element.AttributeOr(name), Format("{0} {1}", element.name, name)).value_or(0);
    };
    const auto text = [&](std::string_view name) {
        // A missing attribute is allowed and gives "" without a complaint; an id that is present
        // but bad gives "" after one.
        const std::optional<int> id = element.Attribute(name) ? Integer(*element.Attribute(name), name) : std::nullopt;
        return id ? GameText(*id) : "";
    };
    // Designated initializers have to follow the order of the fields in `CompanionsSettings`.
    return {
        .m_cooldown = number("cooldown_cards"),
        .m_manacost = number("charge_energy"),
        .m_manacostLeveluped = number("charge_energy_leveluped"),
        .m_manacostLeveluped2 = number("charge_energy_leveluped_2"),
        .m_availableAfter = number("available_after_levelup"),
        .m_firstUpgradeAfter = number("upgraded_after_levelup"),
        .m_secondUpgradeAfter = number("upgraded_lvl_3_after_levelup"),
        .m_drawName = text("draw_name"),
        .m_onMouseText = text("on_mouse_text_id"),
        .m_onMouseTextAfterUpgrade = text("on_mouse_text_after_upgrade_id"),
        .m_onMouseTextAfterUpgradeLvl3 = text("on_mouse_text_after_upgrade_lvl3_id"),
    };
}

void ParseCompanionsSettings(const XmlElement& root) {
    for (const XmlElement& companion : RequiredSection(root, "companions_settings").children) {
        Add(Globals.gCompanionsSettings, companion.name, ParseCompanion(companion), companion.name);
    }
}

void ParseLocationsSettings(const XmlElement& root) {
    for (const XmlElement& location : RequiredSection(root, "location").children) {
        std::vector<std::string> turns = engine::Split(location.AttributeOr("turns"), ' ');
        // Without exactly two turns the land is still added, but with both ends at 0, so it covers
        // turn 0 alone.
        if (turns.size() != 2) {
            Complain("no first and last turn in", location.name);
            turns = {"0", "0"};
        }
        const auto number = [&](std::string_view text) { return Integer(text, location.name).value_or(0); };
        Globals.gLocationsInfo.AddInfo(number(turns[0]), number(turns[1]), number(location.AttributeOr("text_id")),
                                       location.name, location.AttributeOr("back"));
    }
}

void ParseLockInfo(const XmlElement& root) {
    for (const XmlAttribute& lock : RequiredSection(root, "locks").attributes) {
        const std::vector<std::string> pieces = engine::Split(lock.name, '_');
        // From "lock_20" comes turn 20. A name without exactly two pieces is filed under turn -1,
        // with no complaint of its own; a second piece that is no number drops the lock.
        const std::optional<int> turn = pieces.size() == 2 ? Integer(pieces[1], lock.name) : -1;
        const std::optional<int> stars = Integer(lock);
        if (turn && stars) {
            Add(Globals.gLocksSettings, *turn, *stars, lock.name);
        }
    }
}

// A missing section is allowed here and leaves the table as it is. An entry named "level_12" with
// the value 40 is stored as 40 under key 12.
void ParseTableByLevel(const XmlElement* section, std::map<int, int>& table) {
    if (!section) {
        return;
    }
    for (const XmlAttribute& entry : section->attributes) {
        const std::optional<int> level = KeyAfterLastUnderscore(entry.name);
        const std::optional<int> value = Integer(entry);
        if (level && value) {
            Add(table, *level, *value, entry.name);
        }
    }
}

void ParseStaminaInfo(const XmlElement& root) {
    ParseTableByLevel(root.Child("max_stamina_to_levelup"), Globals.gStaminaByLevelUp);
}

void ParseStarsCountInfo(const XmlElement& root) {
    ParseTableByLevel(root.Child("stars_count_to_levelup"), Globals.gStarsByLevelUp);
}

// Each child is one level's weighted choice: the attribute names are the possible results and
// their values the weights. With weights 30 and 70, the first owns the range from 0 to 30 and the
// second from 30 to 100.
void ParseFindResoursecProb(const XmlElement& root) {
    const XmlElement* section = root.Child("found_resources_prob");
    if (!section) {
        return;
    }
    for (const XmlElement& element : section->children) {
        RandomProb choice;
        for (const XmlAttribute& resource : element.attributes) {
            // A weight that is no number becomes 0: an empty range, which no draw can hit.
            choice.AddValue(resource.name, engine::ParseFloat(resource.value).value_or(0));
        }
        if (const auto level = KeyAfterLastUnderscore(element.name)) {
            Add(Globals.gFindResProbByLevelUp, *level, std::move(choice), element.name);
        }
    }
}

}  // namespace

void ParseGameSettings() {
    const std::optional<XmlElement> root = Resources::LoadXml("data/game_settings");
    if (myassert(root.has_value(), kNoRootElement)) {
        ParseGameSettings(*root);
    }
}

void ParseGameSettings(const XmlElement& root) {
    ParseStarPercents(root, "SCORE_STAR_1", Globals.gStar1Coeff);
    ParseStarPercents(root, "SCORE_STAR_2", Globals.gStar2Coeff);
    ParseCharactersDialogsInfo(root);
    ParseCompanionsSettings(root);
    ParseLocationsSettings(root);
    ParseLockInfo(root);
    ParseStaminaInfo(root);
    ParseStarsCountInfo(root);
    ParseFindResoursecProb(root);
}

void InitCoinsOffersInfo() {
    const std::pair<int, const char*> packs[] = {
        {20, "1.99$"}, {100, "3.99$"}, {350, "6.99$"}, {900, "19.99$"}, {2500, "39.99$"},
    };
    int index = 0;
    for (const auto& [coins, price] : packs) {
        const std::string sku = Format("marlowick.mirevalef2p.buy{0}coins", coins);
        // Indexes start at 1 in list order: 20 coins gets 1, and 2500 gets 5. The assignment
        // replaces the whole record, so a second call would put these prices back over any local
        // ones.
        Globals.gCoinsOffersInfo[sku] = {.m_idx = ++index, .m_coins = coins, .m_price = price, .m_sku = sku};
    }
}

}  // namespace GameSettings
