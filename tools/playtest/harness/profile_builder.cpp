/*
 * Collects flags and root attributes in memory and turns them into the XML of a saved profile. The
 * named setters all end in `Flag` or `Attribute`, where a later value replaces an earlier one
 * under the same name, so the order of calls matters when they overlap. `Described` maps words
 * onto the same setters, and `Xml` writes out the result without changing the builder.
 */
#include "harness/profile_builder.h"

#include "core/profile/flags.h"
#include "engine/text_utils.h"
#include "map/progress_queries.h"

#include <functional>
#include <stdexcept>

using engine::Format;
using engine::ToString;

namespace {

constexpr std::string_view kTutorialFlags[] = {
    Flag::kStaminaTutor,    Flag::kFirstEndCombo,    Flag::kWildTutor,        Flag::kUndoTutor,
    Flag::kStarterKitTutor, Flag::kBuyCardsTutor,    "was_action_wild_tutor", "was_add_tutor",
    "was_tutor_golem",      "unlimited_cards_tutor", "energy_bottle_tutor",   "was_show_tutor_scroll_card",
};
// These become parts of flag names: "wizard" gives "was_wizard_meet" and "wizard_collected", among
// others. The spelling therefore matters.
constexpr std::string_view kCompanions[] = {"wizard", "knight", "beduin", "archer", "dwarf", "triton"};
constexpr int kBeyondTheLastTurn = 1000;

}  // namespace

ProfileBuilder::ProfileBuilder() {
    // Before `::` the compiler looks for a scope and not a function, so the method and the scope
    // of the constants can share the name `Flag`.
    Flag(Flag::kUserWasCreated);
}

ProfileBuilder& ProfileBuilder::Coins(int coins) {
    return Attribute("coins", ToString(coins));
}

ProfileBuilder& ProfileBuilder::Hearts(int hearts) {
    // This sets the timer as well. A test that wants another one must call
    // `Attribute("hearts_time", ...)` afterwards.
    return Attribute("hearts", ToString(hearts)).Attribute("hearts_time", "1800");
}

ProfileBuilder& ProfileBuilder::Stamina(float stamina) {
    return Attribute("stamina", ToString(stamina));
}

ProfileBuilder& ProfileBuilder::Stars(int stars) {
    return Flag(Flag::kStars, ToString(stars));
}

ProfileBuilder& ProfileBuilder::PlayerLevel(int level) {
    return Flag(Flag::kLevelUp, ToString(level));
}

// `Result(3, 2, 1)` sets "lr_3_2" to "1". The star total stays as it is and has to be set with
// `Stars`.
ProfileBuilder& ProfileBuilder::Result(int turn, int hand, int stars) {
    return Flag(Format("lr_{0}_{1}", turn, hand), ToString(stars));
}

ProfileBuilder& ProfileBuilder::ReachedTurn(int turn, int stars) {
    // The turn itself gets no results: `ReachedTurn(3)` fills turns 1 and 2 and unlocks 3, and
    // `ReachedTurn(1)` fills none. Results set earlier for later turns remain.
    for (int passed = 1; passed < turn; ++passed) {
        for (int hand = 1; hand <= CommonFunctions::GetHandCountInTurn(passed); ++hand) {
            Result(passed, hand, stars);
        }
    }
    return Flag(Flag::kLastUnlockTurn, ToString(turn));
}

ProfileBuilder& ProfileBuilder::TutorialsSeen() {
    for (const std::string_view flag : kTutorialFlags) {
        Flag(flag);
    }
    for (const std::string_view companion : kCompanions) {
        Flag(Format("showTutorialDiaologFrom_{0}", companion));
    }
    return Flag("last_tutor_turn", ToString(kBeyondTheLastTurn));
}

ProfileBuilder& ProfileBuilder::StoriesSeen() {
    for (const std::string_view companion : kCompanions) {
        Flag(Format("was_{0}_meet", companion)).Flag(Format("{0}_collected", companion));
    }
    return *this;
}

ProfileBuilder& ProfileBuilder::SeenEverything() {
    return TutorialsSeen().StoriesSeen().Flag(Flag::kRateGame);
}

ProfileBuilder& ProfileBuilder::Flag(std::string_view name, std::string_view value) {
    m_flags[std::string(name)] = value;
    return *this;
}

// Useful after a broad setter, to take back a single flag of those it has set.
ProfileBuilder& ProfileBuilder::WithoutFlag(std::string_view name) {
    m_flags.erase(std::string(name));
    return *this;
}

ProfileBuilder& ProfileBuilder::Attribute(std::string_view name, std::string_view value) {
    m_root.Set(name, std::string(value));
    return *this;
}

ProfileBuilder& ProfileBuilder::Described(std::string_view words) {
    const std::map<std::string, std::function<void(int)>> numbers = {
        {"turn", [this](int n) { ReachedTurn(n); }},
        {"level", [this](int n) { PlayerLevel(n); }},
        {"coins", [this](int n) { Coins(n); }},
        {"hearts", [this](int n) { Hearts(n); }},
        {"stamina", [this](int n) { Stamina(static_cast<float>(n)); }},
    };
    // Words are applied from left to right, so a later one wins over an earlier one for the same
    // value.
    for (const std::string& word : engine::Words(words)) {
        const std::vector<std::string> pair = engine::Split(word, '=');
        if (numbers.contains(pair[0])) {
            // Without a "=" the last part is the name itself, so a bare "coins" fails here just as
            // "coins=many" does.
            const std::optional<int> number = engine::ParseInt(pair.back());
            if (!number)
                throw std::invalid_argument(Format("\"{0}\" needs a whole number", pair[0]));
            numbers.at(pair[0])(*number);
        } else if (word == "seen") {
            SeenEverything();
        } else {
            Flag(pair[0], pair.size() > 1 ? pair[1] : "yes");
        }
    }
    return *this;
}

std::string ProfileBuilder::Xml() const {
    // Works on a copy, so that a second call doesn't add the flags twice.
    engine::XmlElement root = m_root;
    engine::XmlElement& flags = root.AddChild("flags");
    for (const auto& [name, value] : m_flags) {
        flags.AddChild("flag").Set("name", name).Set("value", value);
    }
    return engine::WriteXml(root);
}
