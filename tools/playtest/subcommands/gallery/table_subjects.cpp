/*
 * Lists the subjects that play at the card table: the first lessons, the hints, the mechanics, the
 * companions and the golems. Their functions choose a profile that lets the wanted thing come up,
 * deal a hand, and then tap, play or start a script until the view is ready. `TableSubjects` pairs
 * them with names, mostly by looping over the game's own turns, companions and bosses, so that new
 * entries there bring new pictures.
 */
#include "core/core.h"
#include "harness/auto_player.h"
#include "harness/levels.h"
#include "map/golem/boss_kinds.h"
#include "map/golem/golem_info.h"
#include "story/tutorial_dialog.h"
#include "studio.h"
#include "subjects.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companion_button.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/undo.h"
#include "table/tutorials/obstacle_lessons.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr Level kPlainLevel = {6, 2};
/// The tutorials that belong to no level and no companion.
constexpr std::string_view kHints[] = {
    "buy_cards_tutor",
    "combination",
    "combo",
    "cool_down",
    "defeat_golem",
    "golem_tutor",
    "golem_unlimited_cards",
    "no_moves",
    "undo",
    "was_tutor_starter_kit",
    "wild_action_wild_tutor",
    "wild_add_tutor",
    "wild_tutor",
};

// Valid only once a level has been entered, as `Studio::Deal` does; before that there may be no
// board to refer to.
GameBoard& Board() {
    return *GameBoard::Current();
}

void DealPlainLevel(Studio& studio, const ProfileBuilder& profile) {
    studio.Deal(profile, kPlainLevel.turnId, kPlainLevel.handId);
}

// The game is played from inside the wait's own condition. Checking before the step keeps the
// player from going past the moment, and checking again after it ends the wait as soon as a step
// has brought the moment about.
void PlayUntil(Studio& studio, std::string_view what, const std::function<bool()>& condition) {
    AutoPlayer player(studio.game());
    studio.WaitUntil(what, [&] {
        if (!condition()) {
            player.Step();
        }
        return condition();
    });
}

void FirstLesson(Studio& studio) {
    studio.LaunchFirstRun();
    studio.WaitForDialog("CreateUserDialog");
    studio.game().Tap("create");
    // Each call waits for the next script to open and follows it to its end, so two scripts in a
    // row need two calls.
    studio.ShootScript();  // the story
    studio.ShootScript();  // the rules
    studio.game().Wait(1);
    studio.Shoot();
}

void FullWildRow(Studio& studio) {
    const std::string row = "2_wild.4_wild.6_wild.8_wild.10_wild.10_wild.jack_wild.queen_wild.ace_wild";
    DealPlainLevel(studio, Studio::Veteran().Flag(Flag::kWildCards, row));
    studio.Shoot();
}

void EmptyDeck(Studio& studio) {
    DealPlainLevel(studio, Studio::Veteran());
    // Draws one card per pass. With 12 cards left, it taps the top one and goes on only when 11 or
    // fewer remain; without that wait, the next pass could read the old count and tap a card still
    // moving. A tap that draws nothing makes `WaitUntil` throw, so the loop can't run forever.
    while (!Board().deck().IsEmpty()) {
        const int cards = Board().deck().Count();
        studio.game().Tap(Board().deckRow().TopCard()->node()->Position());
        studio.WaitUntil("a draw", [cards] { return Board().deck().Count() < cards; });
        studio.game().Wait(1);
    }
    studio.game().Wait(1);
    studio.Shoot();
}

// Starts from a bare profile with only turn 1, hand 1 played, because the veteran's has seen
// everything and would keep the story from opening.
void SecondStory(Studio& studio) {
    studio.Deal(ProfileBuilder().Result(1, 1, 3), 1, 1);
    studio.ShootScript();
}

/// Its first page, without the moment that brings it up.
void Hint(Studio& studio, std::string_view script) {
    DealPlainLevel(studio, Studio::Veteran().Flag(Flag::kWildCards, "5_wild"));
    StartTutorial(script);
    studio.WaitForDialog("TutorialDialog");
    studio.Shoot();
}

/// The level that introduces it: its lesson, and then the table.
void Mechanic(Studio& studio, int turnId) {
    // Takes one mark away from the veteran, so that the lesson of this turn opens by itself while
    // the rest stays seen.
    studio.Deal(Studio::Veteran(turnId).WithoutFlag("last_tutor_turn"), turnId, 1);
    studio.ShootScript();
    studio.game().Wait(2);
    studio.Shoot();
}

void Meeting(Studio& studio, const CompanionKind& kind) {
    // The enumerator's number serves as the player's level, so renumbering `NameAb` would change
    // the level at which the meeting is sought.
    const int level = static_cast<int>(kind.name);
    DealPlainLevel(studio, Studio::Veteran().PlayerLevel(level).WithoutFlag(Format("was_{0}_meet", kind.character)));
    studio.ShootScript();
}

// Starts the lesson by a call, so unlike `Meeting` it needs no special level or missing mark.
void Lesson(Studio& studio, const CompanionKind& kind) {
    DealPlainLevel(studio, Studio::Veteran());
    Board().companions().StartAbTutorial(kind.name);
    studio.ShootScript();
}

// Pictures the ability at three moments, 0.6 seconds apart. For most companions the 1.2 seconds of
// waiting come first, so the moments fall 1.8, 2.4 and 3.0 seconds after the tap on the button;
// for `VIZARD` they fall at 0.6, 1.2 and 1.8.
void Ability(Studio& studio, const CompanionKind& kind) {
    constexpr int kTopPlayerLevel = 17;
    constexpr float kStaminaFlightSeconds = 1.2f;
    constexpr int kMoments = 3;
    constexpr float kSecondsBetweenMoments = 0.6f;
    DealPlainLevel(studio, Studio::Veteran().PlayerLevel(kTopPlayerLevel));
    // Needed before the button is tapped: on a fresh deal there is no move to take back. The wait
    // after it lets the last move come to rest.
    PlayUntil(studio, "a move to take back", [] { return Board().undo().HasSteps(); });
    studio.game().Wait(2);

    studio.game().Tap(Board().companions().ButtonOf(kind.name)->node()->Position());
    if (kind.name == NameAb::ELVE) {
        // This ability takes two taps, the button and then a card. A tap on the card before the
        // aiming state is on would count as an ordinary move, so the state is awaited first.
        studio.WaitUntil("the archer's aim", [] { return Board().locks().m_inArcherActionState; });
        studio.game().Wait(1);
        studio.Shoot("aim");
        studio.game().Tap(Board().cards().GetUpperCards().front()->node()->Position());
    } else if (kind.name != NameAb::VIZARD) {
        studio.game().Wait(kStaminaFlightSeconds);
    }
    for (int moment = 1; moment <= kMoments; ++moment) {
        studio.game().Wait(kSecondsBetweenMoments);
        studio.Shoot(ToString(moment));
    }
}

void BossFight(Studio& studio, const BossKind& kind) {
    studio.Launch(Studio::Veteran());
    std::vector<GolemInfo> competitions = ParseGolemsInfo();
    // The result points into `competitions`, which therefore has to live until the fight has been
    // entered.
    const auto competition = std::ranges::find(competitions, kind.name, &GolemInfo::m_boss);
    if (competition == competitions.end()) {
        throw HarnessError("no competition has this golem");
    }
    // Keeps the tutorial from opening over the picture of the fight.
    competition->m_needShowTutorial = false;
    EnterBossFight(studio.game(), *competition);
    studio.game().Wait(2);
    studio.Shoot();

    // The map takes its icon from the running competition, which is this golem's now.
    CurrentBoard()->StartLoadScene("scenes/map", {.needFade = false});
    // A fixed time for the map to load, since `Open` taps at once and the icon has to be there by
    // then.
    studio.game().Wait(3);
    studio.Open("golem_icon", "SelectGolemLevelDialog");
    studio.Shoot("competition");
}

}  // namespace

Subjects TableSubjects() {
    Subjects subjects = {
        {"table/first_level", &FirstLesson},
        {"table/second_story", &SecondStory},
        {"table/wild_cards", &FullWildRow},
        {"table/empty_deck", &EmptyDeck},
    };
    for (const std::string_view script : kHints) {
        subjects.push_back({Format("hints/{0}", script), [script](Studio& s) { Hint(s, script); }});
    }
    // The turn is padded to three digits, so that the files sort in the order of play: turn 8
    // becomes `mechanics/008`. Turns without an obstacle lesson are left out, as `Mechanic` would
    // wait in vain for a script.
    for (int turnId = 1; turnId <= GlobalState().gLastTurnOnUpdate; ++turnId) {
        if (!ObstacleLessonOf(turnId).empty()) {
            subjects.push_back({fmt::format("mechanics/{:03}", turnId), [=](Studio& s) { Mechanic(s, turnId); }});
        }
    }
    // The lambdas hold references to the table's entries, not copies, so the tables of companions
    // and bosses have to outlive the list of subjects.
    for (const CompanionKind& kind : CompanionKinds()) {
        const std::string name = Format("companions/{0}", kind.character);
        subjects.push_back({name, [&kind](Studio& s) { Ability(s, kind); }});
        // The wizard is there from the start, and has his say on the first run.
        if (kind.name != NameAb::VIZARD) {
            subjects.push_back({name + "_meeting", [&kind](Studio& s) { Meeting(s, kind); }});
            subjects.push_back({name + "_lesson", [&kind](Studio& s) { Lesson(s, kind); }});
        }
    }
    for (const BossKind& kind : kBossKinds) {
        subjects.push_back({Format("golems/{0}", kind.name), [&kind](Studio& s) { BossFight(s, kind); }});
    }
    return subjects;
}
