#include "harness/monkey.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "harness/auto_player.h"
#include "harness/dialogs.h"
#include "harness/harness.h"
#include "harness/map_player.h"
#include "harness/profile_watch.h"
#include "harness/reader.h"
#include "harness/targets.h"
#include "map/map_board.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// How long it stays playful while nothing leads on. On the table that is short, or it would usually have left a dead
/// one through the options before it had found out.
constexpr double kPlayfulSecondsOnTable = 8;
constexpr double kPlayfulSecondsOnMap = 60;
/// The weight of sensible moves on the map.
constexpr int kSenseOnMap = 60;
constexpr int kTriesForTarget = 6;
constexpr float kLongestAbsenceSeconds = 5 * 24 * 3600;
constexpr float kLongestStutterSeconds = 0.3f;

/// Changes whenever the player gets further: with each scene, and with each card played or drawn. Dialogs don't count,
/// as a dead table may well open and close its options.
std::string Progress() {
    const Ref<GameBoard> board = GameBoard::Current();
    return board ? Format("{0} {1} {2}", board->cards().Count(), board->deck().Count(), board->HasLevelEnded() ? 1 : 0)
                 : std::string(Scene::Name());
}

bool TakesTaps(Ref<Node> node) {
    return node->IsActiveInTree() && (node->Get<Button>() || node->Get<BoxCollider>()) && IsOnScreen(MiddleOf(node));
}

}  // namespace

Monkey::Monkey(Harness& game, ProfileWatch& watch, std::uint64_t seed)
    : m_game(game), m_watch(watch), m_dice(seed), m_sense(200 << m_dice.Next(5)) {
    NoteProgress();
}

void Monkey::Step() {
    if (IsInEarnest()) {
        TryInEarnest();
    } else {
        ActAtRandom();
    }
    Pause();
    NoteProgress();
}

bool Monkey::IsInEarnest() const {
    return SecondsWithoutProgress() > (MapBoard::Current() ? kPlayfulSecondsOnMap : kPlayfulSecondsOnTable);
}

void Monkey::ActAtRandom() {
    struct Action {
        void (Monkey::*act)();
        int weight;
    };
    const Action actions[] = {
        {&Monkey::TapTarget, 600}, {&Monkey::PlaySensibly, m_sense},
        {&Monkey::DoubleTap, 120}, {&Monkey::TapAnywhere, 100},
        {&Monkey::Drag, 60},       {&Monkey::Stutter, 20},
        {&Monkey::Idle, 10},       {&Monkey::LoseFocus, 10},
        {&Monkey::JumpClock, 3},   {&Monkey::ChangeServices, 2},
        {&Monkey::Relaunch, 1},    {&Monkey::CutPower, 1},
        {&Monkey::Look, 1},
    };
    int total = 0;
    for (const Action& action : actions) {
        total += action.weight;
    }
    int roll = m_dice.Next(total);
    const auto chosen =
        std::ranges::find_if(actions, [&](const Action& action) { return (roll -= action.weight) < 0; });
    (this->*chosen->act)();
}

// The pointer

void Monkey::TapTarget() {
    Tap(AnyTarget());
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::DoubleTap() {
    const Vec2 point = AnyTarget();
    Tap(point);
    Tap(point);
}

void Monkey::Drag() {
    const Vec2 from = m_dice.Next(2) == 0 ? AnyTarget() : AnyPoint();
    const Vec2 to = m_dice.Next(4) == 0 ? from : AnyPoint();
    const int steps = m_dice.Range(1, 30);
    m_game.Press(from);
    for (int step = 1; step <= steps; ++step) {
        m_game.Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (m_dice.Next(20) == 0) {
        LoseFocus();
    }
    m_game.Release();
}

void Monkey::Tap(Vec2 point) {
    m_game.Press(point);
    m_game.Wait(m_dice.Range(0.0f, 0.06f));
    m_game.Release();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 half = Screen::Size() / 2;
    return {m_dice.Range(-half.x, half.x), m_dice.Range(-half.y, half.y)};
}

/// It prefers what is within reach, but doesn't look for long.
Vec2 Monkey::AnyTarget() {
    const Ref<GameBoard> board = GameBoard::Current();
    if (board && m_dice.Next(12) == 0) {
        return board->deckRow().DeckObj()->Position();
    }
    std::vector<Ref<Node>> targets = Scene::Root()->Descendants();
    std::erase_if(targets, [](Ref<Node> node) { return !TakesTaps(node); });
    Vec2 point = AnyPoint();
    for (int tries = 0; tries < kTriesForTarget && !targets.empty(); ++tries) {
        const Ref<Node> target = AnyOf(targets, m_dice);
        point = MiddleOf(target);
        // Chapters and cards under a dialog would crowd out its buttons.
        if (const Ref<Node> widget = m_game.engine().WidgetAt(point);
            widget == target || !TopDialog() || target->IsBelow(TopDialog()->node())) {
            break;
        }
    }
    return point;
}

// Time, and the world around the game

void Monkey::Pause() {
    const int mood = m_dice.Next(20);
    m_game.Wait(mood < 8 ? 0 : m_dice.Range(0.0f, mood < 19 ? 0.3f : 1.5f));
}

void Monkey::Idle() {
    m_game.Wait(m_dice.Range(1.0f, 6.0f));
}

void Monkey::Stutter() {
    m_game.Frame(static_cast<double>(m_dice.Range(0.0f, kLongestStutterSeconds)));
}

/// Nothing is drawn otherwise, and drawing must bear any state too.
void Monkey::Look() {
    m_game.engine().BuildDrawList();
}

/// From a second to days, each order of magnitude as likely as the next. Now and then the clock is set back.
double Monkey::AnyAbsence() {
    const float seconds = std::pow(kLongestAbsenceSeconds, m_dice.Range(0.0f, 1.0f));
    return static_cast<double>(m_dice.Next(8) == 0 ? -seconds : seconds);
}

/// A window without focus may still be drawn and run.
void Monkey::LoseFocus() {
    m_game.device().input.Push({platform::InputEvent::Type::FOCUS_LOST});
    Pause();
    m_game.Away(AnyAbsence());
}

void Monkey::JumpClock() {
    m_game.device().clock.Advance(AnyAbsence());
}

void Monkey::Relaunch() {
    m_watch.Relaunch(m_game, AnyAbsence());
    m_progress.clear();
}

void Monkey::CutPower() {
    m_watch.KillAndRelaunch(m_game, AnyAbsence());
    m_progress.clear();
}

/// Half the time a service works; otherwise it is in any of its states.
void Monkey::ChangeServices() {
    using platform::ServiceConditions;
    ServiceConditions& conditions = m_game.device().serviceConditions;
    conditions.shop = static_cast<ServiceConditions::Shop>(m_dice.Next(2) * m_dice.Next(3));
    conditions.adverts = static_cast<ServiceConditions::Adverts>(m_dice.Next(2) * m_dice.Next(4));
    conditions.deliverySeconds = m_dice.Range(0.0f, m_dice.Next(4) == 0 ? 60.0f : 2.0f);
}

// Getting on

void Monkey::PlaySensibly() {
    if (m_game.device().services().screen.IsOpen() || !CurrentBoard() || CurrentBoard()->m_sceneLoading) {
        return;
    }
    const Ref<Dialog> dialog = TopDialog();
    const Ref<GameBoard> board = GameBoard::Current();
    if (!board) {
        HeadForNewGround();
    } else if (!dialog || !board->HasLevelEnded()) {
        AutoPlayer(m_game, {.hasty = true}).Step();
    } else if (!FollowStoryOrTutorial(m_game, dialog) && IsReady(dialog)) {
        TapWayOut(m_game, dialog);
    }
}

/// Only now and then, or it would hardly stay on the map.
void Monkey::HeadForNewGround() {
    if (!MapBoard::Current() || m_dice.Next(m_sense) >= kSenseOnMap) {
        return;
    }
    const int turnId = CommonFunctions::GetLastAvailableTurn();
    std::vector<std::string> ways = {"golem_icon", "boss_place", "SelectGolemLevelDialog/hand_3", "adventureIcon",
                                     "AdventureDialog/level_10"};
    ways.push_back(Format("turn_{0}", turnId));
    ways.push_back(Format("SelectLevelDialog/hand_{0}", CommonFunctions::GetLastAvailableHandInTurn(turnId)));
    std::erase_if(ways, [this](const std::string& name) { return !m_game.CanTap(name); });
    if (!ways.empty()) {
        m_game.Tap(AnyOf(ways, m_dice));
    }
}

void Monkey::TryInEarnest() {
    if (m_game.device().services().screen.IsOpen()) {
        LeaveServiceScreen();
    } else if (MapBoard::Current()) {
        SetOffFromMap();
    } else {
        PlaySensibly();
    }
}

void Monkey::LeaveServiceScreen() {
    for (const std::string_view button : {"PurchaseSheet/cancel", "close_advert"}) {
        if (m_game.CanTap(button)) {
            m_game.Tap(button);
        }
    }
}

/// Whatever else is locked or over, the last chapter but one can be played.
void Monkey::SetOffFromMap() {
    MapPlayer player(m_game);
    try {
        player.WaitForHeart();
        player.StartLevel(std::max(1, CommonFunctions::GetLastAvailableTurn() - 1), 1);
    } catch (const HarnessError& refusal) {
        engine::Log(Format("The monkey could not set off: {0}", refusal.what()));
    }
}

void Monkey::NoteProgress() {
    if (std::string progress = Progress(); progress != m_progress) {
        m_watch.CheckResults();
        m_progress = std::move(progress);
        m_progressTime = Time::Now();
    }
}

double Monkey::SecondsWithoutProgress() const {
    return Time::Now() - m_progressTime;
}
