#include "table/obstacles/locker_kinds.h"

#include "table/game_board.h"
#include "table/obstacles/card_locker.h"
#include "table/obstacles/mechanics/brooms.h"
#include "table/obstacles/mechanics/bubbles.h"
#include "table/obstacles/mechanics/card_effects.h"
#include "table/obstacles/mechanics/clouds.h"
#include "table/obstacles/mechanics/coral.h"
#include "table/obstacles/mechanics/crystals.h"
#include "table/obstacles/mechanics/energy_balls.h"
#include "table/obstacles/mechanics/feeding.h"
#include "table/obstacles/mechanics/flamingos.h"
#include "table/obstacles/mechanics/flying_rocks.h"
#include "table/obstacles/mechanics/geyser.h"
#include "table/obstacles/mechanics/holders.h"
#include "table/obstacles/mechanics/lizards.h"
#include "table/obstacles/mechanics/moving_lizards.h"
#include "table/obstacles/mechanics/portals.h"
#include "table/obstacles/mechanics/runes.h"
#include "table/obstacles/mechanics/sea_horses.h"
#include "table/obstacles/mechanics/spines.h"
#include "table/obstacles/mechanics/spores.h"
#include "table/obstacles/mechanics/stones.h"
#include "table/obstacles/mechanics/target_choice.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>

namespace {

using enum CardLockerType;
using namespace LockerTrait;

/// It lies on a face-up card, and is fed away from the open pile.
constexpr unsigned kEdible = kOpensCard | kFed | kStopsArrows;
/// A tool that the player has to find.
constexpr unsigned kBuried = kHidden | kPeeksOut | kShakenOut;

void HitAtOnce(Ref<CardLocker> locker) {
    locker->MakeUnlockAction();
}

Hit HitSwimmer(Ref<CardLocker> /*swimmer*/) {
    return {.trigger = "action"};
}

std::string ShowHealth(Ref<CardLocker> locker) {
    return locker->m_health >= 1 && locker->m_health <= 3 ? Format("show_heals_{0}", locker->m_health) : "show";
}

void StartSword(Ref<CardLocker> sword) {
    sword->Board().obstacles().spines().MoveSwordToSpines(sword);
}

void StartScoop(Ref<CardLocker> scoop) {
    scoop->Board().obstacles().waterGroups().MoveScoopToWaterGroup(scoop);
}

void StartSaltScoop(Ref<CardLocker> scoop) {
    scoop->Board().obstacles().choice().SetSaltScoopState(scoop);
}

void StartSnail(Ref<CardLocker> snail) {
    snail->Board().obstacles().choice().SetLizzardState(snail);
}

// clang-format off
constexpr LockerKind kKinds[] = {
    {.type = DEFAULT, .name = "DEFAULT"},
    {.type = HOLDER, .name = "HOLDER", .templateName = "holder", .traits = kLetsGo, .show = ShowHolder,
     .freed = HitAtOnce, .hit = UnlockHolder},
    {.type = SWAMP, .name = "SWAMP", .templateName = "swamp", .traits = kLocksCard | kEdible},
    {.type = STONE, .name = "STONE", .templateName = "rocks", .traits = kLocksCard | kStopsArrows | kLetsGo,
     .startSound = "start_stone_cards", .lingers = 1},
    {.type = HAMMER, .name = "HAMMER", .templateName = "hammer", .freed = HitAtOnce, .hit = HitHammer},
    {.type = SNOW, .name = "SNOW", .templateName = "snow", .traits = kLocksCard | kStopsArrows | kLetsGo,
     .startSound = "start_froze_cards", .lingers = 3},
    {.type = WATER, .name = "WATER", .templateName = "water", .traits = kLocksCard | kStopsArrows, .hit = HitWater},
    {.type = FIRE, .name = "FIRE", .templateName = "fire", .traits = kLocksCard | kEdible | kHums,
     .startSound = "fire_card_looped", .hit = HitFire},
    {.type = SAND, .name = "SAND", .templateName = "sand", .traits = kLocksCard, .startSound = "sand_to_cards"},
    {.type = SAND_SCOOP, .name = "SAND_SCOOP", .templateName = "broom", .freed = MoveBroomToSandCard},
    {.type = SPINES, .name = "SPINES", .templateName = "spines", .traits = kLetsGo, .hit = HitSpines},
    {.type = SWORD, .name = "SWORD", .templateName = "sword", .traits = kLetsGo, .freed = StartSword},
    {.type = SCOOP, .name = "SCOOP", .templateName = "scoop", .traits = kBuried, .show = ShowWithPointer,
     .freed = StartScoop},
    {.type = WATERFALL, .name = "WATERFALL", .templateName = "waterfall", .traits = kLetsGo | kHums,
     .startSound = "waterfall"},
    {.type = LAVA, .name = "LAVA", .templateName = "lava", .traits = kLocksCard | kLetsGo},
    {.type = LAVA_SCOOP, .name = "LAVA_SCOOP", .templateName = "lava_scoop", .traits = kBuried | kLetsGo, .lingers = 3,
     .freed = StartScoop},
    {.type = SALT, .name = "SALT", .templateName = "salt", .traits = kLocksCard},
    {.type = SALT_SCOOP, .name = "SALT_SCOOP", .templateName = "bucket", .traits = kBuried, .freed = StartSaltScoop},
    {.type = FROZEN, .name = "FROZEN", .templateName = "frozen", .traits = kLocksCard | kLetsGo,
     .startSound = "start_froze_cards"},
    {.type = ICE_AXE, .name = "ICE_AXE", .templateName = "ice_axe", .traits = kBuried, .freed = StartScoop},
    {.type = FLOWER, .name = "FLOWER", .templateName = "flower"},
    {.type = BEE, .name = "BEE", .templateName = "bee", .traits = kPeeksOut | kShakenOut, .freed = MoveBroomToSandCard},
    {.type = BEE_HIDE, .name = "BEE_HIDE", .templateName = "bee", .traits = kHidden | kPeeksOut,
     .freed = MoveBroomToSandCard},
    {.type = MOSS, .name = "MOSS", .templateName = "moss", .traits = kLocksCard | kEdible | kFollowsCard,
     .show = ShowMoss, .hit = HitMoss},
    {.type = WIND, .name = "WIND", .templateName = "wind", .traits = kLetsGo, .lingers = 1, .freed = StartWindAction},
    {.type = GEYSER, .name = "GEYSER", .templateName = "geyser", .traits = kLetsGo, .init = InitGeyser,
     .show = ShowGeyser, .hit = HitGeyser},
    {.type = GEYSER_STONE, .name = "GEYSER_STONE", .templateName = "geyser_stone", .freed = MoveStoneToGeyser},
    {.type = BLOOM, .name = "BLOOM", .templateName = "bloom", .traits = kLocksCard | kEdible | kFollowsCard},
    {.type = BLOOMING_FLOWER, .name = "BLOOMING_FLOWER", .templateName = "blooming_flower", .traits = kLetsGo,
     .hit = HitBloomingFlower},
    {.type = LIZZARD, .name = "LIZZARD", .templateName = "lizzard", .init = InitLizzard, .show = ShowLizzard,
     .hit = HitLizzard},
    {.type = SNAIL, .name = "SNAIL", .templateName = "snail", .traits = kBuried, .freed = StartSnail},
    {.type = CRYSTAL, .name = "CRYSTAL", .templateName = "crystal", .traits = kLetsGo, .show = ShowCrystal,
     .freed = CheckBreakCrystals, .hit = HitCrystal},
    {.type = CRYSTAL_HAMMER, .name = "CRYSTAL_HAMMER", .templateName = "hammer", .traits = kBuried | kLetsGo,
     .freed = HitAtOnce, .hit = HitCrystalHammer},
    {.type = FLAMINGO, .name = "FLAMINGO", .templateName = "flamingo", .init = InitFlamingo, .show = ShowFlamingo,
     .freed = RouseFlamingo, .hit = HitFlamingo},
    {.type = CORAL, .name = "CORAL", .templateName = "coral", .show = ShowCoral, .hit = HitCoral},
    {.type = FISH, .name = "FISH", .templateName = "fish", .traits = kBuried, .show = ShowFish,
     .freed = MoveFishToCoral, .hit = HitSwimmer},
    {.type = FLYING_ROCKS, .name = "FLYING_ROCKS", .templateName = "flying_rocks", .freed = UnlockFlyingRocksAction},
    {.type = CLOUDS, .name = "CLOUDS", .templateName = "clouds", .traits = kLetsGo, .show = ShowHealth,
     .freed = CheckNeedUnlocClound, .hit = HitCloud},
    {.type = CLOUDS_SCOOP, .name = "CLOUDS_SCOOP", .templateName = "clouds_card", .traits = kLocksCard | kEdible,
     .hit = HitCloudCard},
    {.type = CARD_PORTAL, .name = "CARD_PORTAL", .templateName = "card_portal", .freed = CheckNeedCombinePortal},
    {.type = MEKE_SWAMP_CARD, .name = "MEKE_SWAMP_CARD", .templateName = "make_swamp_card",
     .freed = StartActionSwampCard},
    {.type = SPORE_CARD, .name = "SPORE_CARD", .templateName = "spores_card", .traits = kEdible},
    {.type = MOVING_LIZZARD, .name = "MOVING_LIZZARD", .templateName = "moving_lizzard", .show = ShowHealth,
     .hit = HitMovingLizzard},
    {.type = MOVING_LIZZARD_FOOD, .name = "MOVING_LIZZARD_FOOD", .templateName = "moving_lizzard_food",
     .traits = kHidden | kShakenOut, .freed = CheckNeedMoveLizzardToFood},
    {.type = SCROLL_CARD, .name = "SCROLL_CARD", .templateName = "scroll_card"},
    {.type = SEA_HORSE, .name = "SEA_HORSE", .templateName = "scroll_card", .traits = kBuried,
     .freed = StrartUnlockSeaHorse, .hit = HitSwimmer},
    {.type = SCROLL_CLOSED_CARD, .name = "SCROLL_CLOSED_CARD", .templateName = "scroll_closed_card",
     .traits = kLocksCard | kOpensCard, .hit = HitClosedScroll},
    {.type = CARD_HONEY, .name = "CARD_HONEY", .templateName = "card_honey", .traits = kEdible},
    {.type = CARD_BUBBLE, .name = "CARD_BUBBLE", .templateName = "card_bubble", .freed = BurstBubble, .hit = HitBubble},
    {.type = CARD_BUBBLE_MAKER, .name = "CARD_BUBBLE_MAKER", .templateName = "card_bubble_maker", .traits = kBuried,
     .freed = StartUnclockBubbleMaker},
    {.type = CARD_CLOSED_ENERGY, .name = "CARD_CLOSED_ENERGY", .templateName = "card_closed_energy",
     .traits = kLocksCard, .startSound = "start_stone_cards"},
    {.type = CARD_ENERGY, .name = "CARD_ENERGY", .templateName = "card_energy", .traits = kEdible},
    {.type = BALL_ENERGY, .name = "BALL_ENERGY", .templateName = "ball_energy", .freed = StartActionBallEnergy,
     .hit = HitBallEnergy},
    {.type = MAGICAL_RUNE, .name = "MAGICAL_RUNE", .templateName = "magical_rune", .show = ShowRune,
     .freed = CheckNeedUnlockRune},
};
// clang-format on

static_assert(std::size(kKinds) == static_cast<std::size_t>(MAGICAL_RUNE) + 1, "One row for each kind");
static_assert(std::ranges::is_sorted(kKinds, {}, &LockerKind::type), "In the order of the enumeration");

}  // namespace

const LockerKind& KindOf(CardLockerType type) {
    return kKinds[static_cast<std::size_t>(type)];
}
