/*
 * Triggers the show animation of five waiting golems in turn and checks that each one is soon
 * heard with a sound from its own boss folder.
 */
#include "support/game_test.h"

#include <string_view>
#include <utility>

namespace {

using IdleSounds = GameTest;

TEST_F(IdleSounds, EachWaitingGolemGrumblesInItsOwnVoice) {
    // The folder can't be built from the golem's name: fire goes with vulkano_boss.
    constexpr std::pair<std::string_view, std::string_view> kVoices[] = {
        {"swamp", "swamp_boss"}, {"ice", "ice_golem_boss"}, {"sand", "sand_golem_boss"},
        {"stone", "stone_boss"}, {"fire", "vulkano_boss"},
    };
    Launch(ProfileBuilder().SeenEverything());
    for (const auto& [golem, folder] : kVoices) {
        const Ref<Node> figure = Instantiate(Format("characters/{0}_golem", golem), {});
        figure->Get<Animator>()->SetTrigger("show");
        game().Wait(8);
        EXPECT_THAT(game().RecentSounds(6),
                    testing::Contains(testing::StartsWith(Format("sounds/boss/{0}/stay_000", folder))));
        figure->Destroy();
    }
}

}  // namespace
