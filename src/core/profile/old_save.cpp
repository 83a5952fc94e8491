/*
 * Turns the previous version's profile file into values on a `User`. The file is read, decoded and
 * parsed; its user element then gives the counters from attributes and the rest from a list of
 * named flags. Results go through the profile's own methods, so stars and player level build up
 * hand by hand. A missing file ends the import with a log line, and a document without a user
 * element leaves the profile untouched. A separate function stores a single result given by its
 * old name.
 */
#include "core/profile/old_save.h"

#include "core/core.h"
#include "core/profile/save_files.h"
#include "core/profile/saved_attributes.h"
#include "platform/configuration.h"
#include "platform/device.h"
#include "platform/system.h"

#include <map>
#include <optional>
#include <vector>

namespace {

using OldFlags = std::map<std::string, std::string>;

constexpr int kAvatarCount = 7;

/// The previous version scrambled every byte with one key. None when there is no such file.
std::optional<std::string> DecodeSaveFile(const std::string& path) {
    std::optional<std::string> bytes = ReadSaveFile(path);
    if (bytes) {
        // XOR undoes itself, so applying the same key again restores each byte.
        for (char& byte : *bytes) {
            byte = static_cast<char>(byte ^ engine::Device().configuration.oldSaveKey);
        }
    }
    return bytes;
}

void ReadCounters(const XmlElement& oldUser, User& user) {
    for (const engine::XmlAttribute& attribute : oldUser.attributes) {
        engine::Log(attribute.name + " " + attribute.value);
    }
    const SavedAttributes saved(oldUser);
    saved.Read("hearts", user.m_hearts);
    saved.Read("coins", user.m_coins);
    saved.Read("energy", user.m_stamina);
}

OldFlags ReadFlags(const XmlElement& oldUser) {
    OldFlags flags;
    const XmlElement* list = oldUser.Child("flags");
    if (myassert(list != nullptr, "The old save has no \"flags\"")) {
        for (const XmlElement& flag : list->children) {
            engine::Log(flag.AttributeOr("name") + " " + flag.AttributeOr("val"));
            // A name that occurs twice keeps its last value.
            flags[flag.AttributeOr("name")] = flag.AttributeOr("val");
        }
    }
    return flags;
}

// "male_3" gives the sex "male" and avatar 3. "male_9" is beyond the last avatar and gives 1, as
// does a number that doesn't read. Text that doesn't split into two parts changes neither field.
void TakeAvatar(const std::string& iconImage, User& user) {
    const std::vector<std::string> parts = engine::Split(iconImage, '_');
    if (!myassert(parts.size() == 2)) {
        return;
    }
    user.m_sex = myassert(parts[0] == "male" || parts[0] == "female") ? parts[0] : "male";
    const std::optional<int> avatar = engine::ParseInt(parts[1]);
    user.m_avatarId = myassert(avatar.has_value()) && *avatar >= 1 && *avatar <= kAvatarCount ? *avatar : 1;
}

/// Stars and player levels follow from the results, as they would in play.
void TakeResults(const OldFlags& flags, User& user) {
    for (int turn = 1; turn <= Globals.gLastTurnOnUpdate; ++turn) {
        for (int hand = 1; hand <= CommonFunctions::GetHandCountInTurn(turn); ++hand) {
            const auto flag = flags.find(Format("turn_{0}_hand_{1}_result", turn, hand));
            // A hand without a flag was not played, or at least not recorded, and must not get a
            // result of 0.
            if (flag == flags.end()) {
                continue;
            }
            const std::optional<int> stars = engine::ParseInt(flag->second);
            if (myassert(stars.has_value(), Format("The old \"{0}\" is not a number", flag->first))) {
                user.SaveLevelResult(turn, hand, *stars);
                engine::Log(Format("{0}_{1}_{2}", turn, hand, *stars));
                // One call raises the player level by one at most, so the stars go in hand by
                // hand; a single sum could leave the level behind.
                user.ChangeStarsCount(*stars, true);
            }
        }
    }
}

void TakeFlags(const OldFlags& flags, User& user) {
    if (flags.contains("wild_cards")) {
        // `GetWildCards` splits the stock at dots, while the old save separates the cards with
        // spaces.
        const std::string wildCards = engine::ReplaceAll(flags.at("wild_cards"), " ", ".");
        engine::Log(wildCards);
        user.SetFlagByName(Flag::kWildCards, wildCards);
    }
    if (flags.contains("icon_image")) {
        TakeAvatar(flags.at("icon_image"), user);
    }
    // Only the presence of this flag matters: its value is not read, and the count is set to 1.
    if (flags.contains("real_purch_0")) {
        user.SetIntFlag(Flag::kRealPurchaseCount, 1);
    }
    TakeResults(flags, user);
}

/// A returning player needs neither the first-run dialog nor the first tutorials.
void NeedFlagSaveGame(User& user) {
    for (const Flag::Name flag : {Flag::kStaminaTutor, Flag::kFirstEndCombo, Flag::kUserWasCreated, Flag::kWildTutor,
                                  Flag::kUndoTutor, Flag::kStarterKitTutor, Flag::kBuyCardsTutor}) {
        user.SetFlagYes(flag);
    }
}

}  // namespace

std::string GetSavePath() {
    return engine::Device().system.OldSaveFolder();
}

void TryLoadOldSave(User& user) {
    const std::string path = GetSavePath() + "/profiles.xml";
    engine::Log("OLD_SAVE_PATH " + path);
    const std::optional<std::string> text = DecodeSaveFile(path);
    if (!text) {
        engine::Log("OLD_SAVE_FILE_NOT_EXISTS");
        return;
    }
    engine::Log("PATH TRUE");

    const std::optional<XmlElement> root = ParseSavedDocument(*text);
    const XmlElement* oldUser = root ? root->Child("user") : nullptr;
    if (myassert(oldUser != nullptr, kNoRootElement)) {
        ReadCounters(*oldUser, user);
        TakeFlags(ReadFlags(*oldUser), user);
        // Reached only when a user element was found, so a player whose old save doesn't read
        // still gets the first-run dialog and the tutorials.
        NeedFlagSaveGame(user);
    }
}

// "turn_4_hand_2_result" splits into five parts, of which the second and fourth give "lr_4_2". The
// value replaces a stored one without comparing them, unlike in `User::SaveLevelResult`.
void SaveOldLevel(User& user, std::string_view name, int value) {
    const std::vector<std::string> parts = engine::Split(name, '_');
    if (myassert(parts.size() >= 4, name)) {
        user.SetIntFlag(Format("lr_{0}_{1}", parts[1], parts[3]), value);
        user.IncrementFlag(Flag::kPassLevelRate);
    }
}
