/// The sounds that bees and golems make while they wait. Their idle clips ask for them by an event.

#include "core/audio/sound_events.h"
#include "engine/prelude.h"
#include "table/obstacles/card_locker.h"

#include <string_view>
#include <utility>

namespace {

constexpr int kBeeSoundCount = 2;
constexpr int kGolemSoundCount = 3;
// Pairs the event's word with its sound folder. No single rule builds the folder from the word:
// "ice" gives ice_golem_boss, but "swamp" gives swamp_boss.
constexpr std::pair<std::string_view, std::string_view> kGolemSoundFolders[] = {
    {"swamp", "swamp_boss"}, {"ice", "ice_golem_boss"},   {"sand", "sand_golem_boss"},
    {"stone", "stone_boss"}, {"volkano", "vulkano_boss"},
};

}  // namespace

// Needs a CardLocker on the same node. Only the two bee types make a sound, but the event returns
// true for the other types as well.
class PlayRandomSoundCardLocker final : public Component {
    bool OnAnimationEvent(std::string_view call, std::string_view /*argument*/) override {
        if (call != "PlayRandomSound") {
            return false;
        }
        const CardLockerType type = node()->Get<CardLocker>()->Type();
        if (type == CardLockerType::BEE || type == CardLockerType::BEE_HIDE) {
            SoundEvents::PlaySound(Format("bee_idle_{0}", engine::EngineRandom().Next(kBeeSoundCount)));
        }
        return true;
    }
};

/// The event's argument is the golem's word.
class RandomSoundGolemStay final : public Component {
    bool OnAnimationEvent(std::string_view call, std::string_view nameGolem) override {
        if (call != "PlayRandoSound") {
            return false;
        }
        for (const auto& [word, folder] : kGolemSoundFolders) {
            if (word == nameGolem) {
                // The word "volkano" and a drawn 1 give boss/vulkano_boss/stay_0001. An unknown
                // word matches no row and plays nothing, yet the method still returns true.
                SoundEvents::PlaySound(
                    Format("boss/{0}/stay_000{1}", folder, engine::EngineRandom().Next(kGolemSoundCount)));
            }
        }
        return true;
    }
};

REGISTER_COMPONENT(PlayRandomSoundCardLocker);
REGISTER_COMPONENT(RandomSoundGolemStay);
