/// The profile as one XML document in the key-value store.

#include "core/app/timed_feature.h"
#include "core/core.h"
#include "core/profile/old_save.h"
#include "core/profile/save_files.h"
#include "core/profile/saved_attributes.h"
#include "platform/device.h"
#include "platform/key_value_store.h"

#include <algorithm>
#include <optional>

using CommonFunctions::ToSavedNumber;

namespace {

const char* ToSavedSwitch(bool on) {
    return on ? "True" : "False";
}

}  // namespace

// A delayed save only raises `m_needSave`. An immediate one writes the whole document, but is
// dropped, without raising the flag, until `Load` has ended; otherwise a half-read profile could
// replace the stored one.
void User::Save(bool delay) {
    if (delay) {
        m_needSave = true;
    } else if (m_loadComplete) {
        App().ApplyTimeAway();  // the document is stamped "now", so its timers must stand at now
        engine::Device().store.Set(kStoreKey, engine::WriteXml(BuildDocument()));
        m_needSave = false;  // last, because the timed features' records request a save as they are written
    }
}

// Builds the document from memory without storing it. `ReadAttributes` finds values again by these
// same attribute names, so a name changed on one side only loses its value on the next load.
XmlElement User::BuildDocument() {
    XmlElement root{.name = "root"};
    root.Set("coins", ToString(m_coins))
        .Set("hearts", ToString(m_hearts))
        .Set("stamina", ToSavedNumber(m_stamina))
        .Set("sex", m_sex)
        .Set("avatar_id", ToString(m_avatarId))
        .Set("music_volume", ToSavedNumber(m_musicVolume))
        .Set("sounds_volume", ToSavedNumber(m_soundsVolume))
        .Set("time_stamp", ToString(CommonFunctions::NowMilliseconds()))
        .Set("hearts_time", ToSavedNumber(Globals.gCurrentTimeToRegenerateHeart))
        .Set("unlimited_hearts_time", ToSavedNumber(Globals.gUnlimitedHeartsTime))
        .Set("ingame_time", ToString(m_inGameTime))
        .Set("card_set", ToString(Globals.gCardSetId))
        .Set("back_set", ToString(Globals.gBackSetId))
        .Set("need_music", ToSavedSwitch(Globals.gNeedPlayMusic))
        .Set("need_sound", ToSavedSwitch(Globals.gNeedPlaySounds))
        .Set("time_to_free_spin", ToSavedNumber(m_timeToFreeSpin))
        .Set("ingame_time_from_offer", ToString(m_ingameTimeFromLastEnabledOffer))
        .Set("ingame_time_low_coins", ToString(m_ingameTimeWithLowCoinsCount))
        .Set("count_to_force_ads", ToString(Globals.gCountToForceAds));
    for (const auto& feature : App().m_timedFeatures) {
        feature->OnProfileSaving(root);
    }

    // Filled after the features have run, so a flag that a feature sets while saving still gets
    // into this document.
    XmlElement& flags = root.AddChild("flags");
    for (const auto& [name, value] : m_flags) {
        flags.AddChild("flag").Set("name", name).Set("value", value);
    }
    return root;
}

// Holds back immediate saves from start to end, then allows them even when nothing could be read,
// so that a new profile can be stored at all.
void User::Load() {
    m_loadComplete = false;
    platform::KeyValueStore& store = engine::Device().store;
    const std::string stored = store.Get(kStoreKey).value_or("");
    // A missing key and an empty value both count as no document.
    if (stored.empty()) {
        TryLoadOldSave(*this);
    } else if (!LoadFromFile("", stored)) {
        // Keeps a copy under a second key, because the next save replaces the text at `kStoreKey`.
        store.Set(kUnreadableStoreKey, stored);
    }
    m_loadComplete = true;
}

// A file name, when given, wins over `fileData`; `Load` passes an empty name to parse the stored
// text itself. False means that no document could be parsed, and the profile is left as it was. A
// document without flags still counts as loaded.
bool User::LoadFromFile(const std::string& fileName, const std::string& fileData) {
    const std::optional<XmlElement> root =
        ParseSavedDocument(fileName.empty() ? fileData : ReadSaveFile(fileName).value_or(""));
    if (!root) {
        return false;
    }
    // Comes before the features, so that `gDeltaTimeFromLastSave` is up to date when they load.
    ReadAttributes(*root);
    for (const auto& feature : App().m_timedFeatures) {
        feature->OnProfileLoading(*root);
    }
    const XmlElement* flags = root->Child("flags");
    if (myassert(flags != nullptr, "The saved profile has no \"flags\"")) {
        for (const XmlElement& flag : flags->children) {
            // Writes over a flag of the same name and leaves the others, since `m_flags` is not
            // cleared first. Of two entries with one name the later wins.
            m_flags[flag.AttributeOr("name")] = flag.AttributeOr("value");
        }
    }
    return true;
}

void User::ReadAttributes(const XmlElement& root) {
    const SavedAttributes saved(root);
    saved.Read("coins", m_coins);
    saved.Read("hearts", m_hearts);
    saved.Read("stamina", m_stamina);
    saved.Read("sex", m_sex);
    saved.Read("avatar_id", m_avatarId);
    saved.Read("music_volume", m_musicVolume);
    saved.Read("sounds_volume", m_soundsVolume);
    saved.ReadTimer("hearts_time", Globals.gCurrentTimeToRegenerateHeart);
    saved.ReadTimer("unlimited_hearts_time", Globals.gUnlimitedHeartsTime);
    saved.Read("ingame_time", m_inGameTime);
    saved.Read("need_music", Globals.gNeedPlayMusic);
    saved.Read("need_sound", Globals.gNeedPlaySounds);
    saved.ReadTimer("time_to_free_spin", m_timeToFreeSpin);
    saved.Read("ingame_time_from_offer", m_ingameTimeFromLastEnabledOffer);
    saved.Read("ingame_time_low_coins", m_ingameTimeWithLowCoinsCount);
    saved.Read("count_to_force_ads", Globals.gCountToForceAds);

    const long long now = CommonFunctions::NowMilliseconds();
    // Starts at `now`, so that if `Read` leaves it unchanged, `GetSeconds` compares two equal
    // moments.
    long long savedAt = now;
    saved.Read("time_stamp", savedAt);
    Globals.gDeltaTimeFromLastSave = CommonFunctions::GetSeconds(now, savedAt);

    m_hearts = std::max(m_hearts, 0);
    // A timer below zero starts again with a full period, while exactly 0 is kept.
    if (Globals.gCurrentTimeToRegenerateHeart < 0) {
        Globals.gCurrentTimeToRegenerateHeart = Globals.gTimeToRegenerateHeart;
    }
}
