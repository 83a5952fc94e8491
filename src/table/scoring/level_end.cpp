/*
 * Takes a hand from its last play to the win dialog. `CheckWinState` starts the end once, and
 * after a delay `RunEndSequence` settles the combo, shows a banner, turns over the rest of the
 * deck and hides the cards. `StartFinalCarusel` grants the stars for that rest; then
 * `CalcFinalScores` runs, at once for an empty row or after the first card has turned, stores the
 * result and schedules the dialog. Two flags keep the end and the dialog from starting twice, and
 * `Reset` must clear them before another attempt.
 */
#include "table/scoring/level_end.h"

#include "core/analytics_bridge.h"
#include "core/audio/music_manager.h"
#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/archer.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/scoring/combo.h"
#include "table/scoring/stars.h"
#include "table/scoring/win_dialog.h"
#include "table/testers/testers.h"
#include "table/tutorials/stories.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// `name` completes the path under `effects/`, and `textId` gives the caption.
struct Banner {
    std::string_view name;
    int textId;
    std::string_view sound;
};

/// By the number of cards left on the table.
constexpr std::array<Banner, 5> kBanners = {{
    {"left_0", 97, "zero_card_left"},
    {"left_1", 98, "one_card_left"},
    {"left_2", 99, "two_card_left"},
    {"left_3", 100, "three_card_left"},
    {"left_4", 101, "four_card_left"},
}};

constexpr float kMusicFadeTime = 2;
constexpr float kEmptyDeckDelay = 1.5f;
constexpr float kHideStagger = 0.05f;

/// The more cards are left, the faster they turn: from 0.4 s each for two, to 0.1 s for fifteen.
float CaruselStep(int cardCount) {
    // Ten cards give 0.446 - 0.231 = 0.215 s each. Past fifteen the line would fall below 0.1, and
    // the floor holds it there.
    return std::max(0.1f, 0.44615385f - 0.023076924f * static_cast<float>(cardCount));
}

}  // namespace

void LevelEnd::Reset() {
    // The music comes back up only if an end had begun, so the flag is read before it is cleared.
    if (m_winStateStarted && MusicManager::m_instance) {
        MusicManager::m_instance->FadeUpMusicVolume(kMusicFadeTime);
    }
    m_winStateStarted = false;
    m_winDialogStarted = false;
    m_needStartCharacterDlgOnEnd = false;
    m_starsCount = 0;
    m_endLevelDelay = 0;
}

void LevelEnd::CheckWinState(bool fromEndHandButton, float delay) {
    // The end-hand button gets past the empty-table test but not past the once-only one.
    if (m_winStateStarted || (!fromEndHandButton && !m_board.cards().IsEmpty())) {
        return;
    }
    if (Testers::IsTesting()) {
        // Leaves before the flag is set, so none of the steps below happen in a test run.
        m_board.testers().EndRun();
        return;
    }
    // Set now and not in the delayed step, so that a second call during the delay stops at the
    // check above.
    m_winStateStarted = true;
    m_board.ChangeGameState(GameState::WIN);
    // An obstacle may take the last card from under the archer's aim.
    if (m_board.locks().m_inArcherActionState) {
        m_board.companions().archer().CancelAim();
    }
    m_board.Later(delay, [this] { RunEndSequence(); });
}

void LevelEnd::PassCurentHand() {
    // The third star is added by `CalcFinalScores`, because the table is empty by then. Clearing
    // the cards below is also what lets `CheckWinState` go on without the button.
    m_board.stars().Grant(2);
    m_board.obstacles().HideLockers();
    m_board.obstacles().Reset();
    m_board.cards().Reset();
    CheckWinState(false, 0);
}

void LevelEnd::RunEndSequence() {
    if (MusicManager::m_instance) {
        MusicManager::m_instance->FadeDownMusicVolume({}, kMusicFadeTime);
    }
    m_board.topUps().HideButtons(0.3f);
    // With an empty deck row the result is worked out inside `StartFinalCarusel`, so a run settled
    // any later would miss it.
    m_board.combo().ApplyComboScores();
    ApplayCardLeftCountOnField();
    StartFinalCarusel();
    HideCardsAndLocker();
}

void LevelEnd::ApplayCardLeftCountOnField() {
    // Four cards left show the last banner and five show none, which also keeps the index within
    // `kBanners`.
    if (m_board.cards().Count() < std::ssize(kBanners)) {
        SpawnLevelEndParticle(m_board.cards().Count());
    }
}

void LevelEnd::SpawnLevelEndParticle(int cardsLeft) {
    const Banner& kind = kBanners.at(cardsLeft);
    PlaySound(kind.sound);
    const Ref<Node> banner = m_board.Spawn(Format("effects/{0}", kind.name), m_board.m_dialogLayer);
    CommonFunctions::SetLabelText(banner->Get<Text>("labelText"), kind.textId);
    banner->SetAlpha(0);
    // The fade-out starts at 1.5 s and takes 0.4 s, so the banner is gone at 1.9 s, just before
    // its 2 s of movement end.
    Tween::Alpha(banner, 1, 0.4f);
    Tween::MoveLocalY(banner, 300, 2);
    FadeAway(banner, 0.4f).Delay(1.5f);
}

void LevelEnd::HideCardsAndLocker() {
    PlaySound("disappearing_cards");
    float delay = 0;
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        // Each card waits 0.05 s longer than the one before, so the eleventh starts after 0.5 s.
        Tween::Delayed(card, delay, [card] { card->HideCard(); });
        delay += kHideStagger;
    }
    m_board.obstacles().HideLockers();
}

// The deck's leftovers

void LevelEnd::StartFinalCarusel() {
    Stars& stars = m_board.stars();
    const std::vector<Ref<Card>> cards = m_board.deckRow().Cards();
    stars.CheckNeedCreateFlyingStar(true);
    // The stars are decided here; the carousel only shows the bar climbing to them.
    const float starValue = stars.CalcStarsCount(m_board.deck().Count(), false);
    stars.Grant(starValue);
    if (cards.empty()) {
        // Must be set before `CalcFinalScores`, which reads it to time the dialog.
        m_endLevelDelay = kEmptyDeckDelay;
        stars.ChangeProgressPanelStar(starValue);
        CalcFinalScores();
        return;
    }

    m_board.deckRow().DestroyCardHelper();
    const int count = static_cast<int>(cards.size());
    const float step = CaruselStep(count);
    const float topX = cards.back()->node()->LocalPosition().x;
    // Goes from the back of the row, where the top card lies: of three cards, i = 1 takes index 2
    // and i = 3 takes index 0. All of them slide to the top card's x before they turn.
    for (int i = 1; i <= count; ++i) {
        const Ref<Card> card = cards[count - i];
        card->SetAvailableColor();
        Tween::MoveLocalX(card->node(), topX, 0.1f)
            .Delay(step * static_cast<float>(i))
            .While(m_board.attempt())
            .OnComplete([this, card, i] { TurnCaruselCard(card, i == 1); });
    }
    // Five cards take 0.331 s each, which gives 1.65 s. The wait starts only after the first card
    // has turned, so it ends after the last one has begun to move.
    m_endLevelDelay = step * static_cast<float>(count);
}

void LevelEnd::TurnCaruselCard(Ref<Card> card, bool isFirst) {
    // Each card takes one name off the deck, so `StartFinalCarusel` has to read the deck's count
    // before any of them turns.
    card->SetName(m_board.deck().TakeTopName());
    card->Anim()->SetTrigger("final_carusel");
    m_board.Later(card->GetCardAnimLengthByName("final_carusel"), [this, isFirst] {
        m_board.stars().ChangeProgressPanelStar(m_board.stars().CalcStarsCount(1, true));
        // The result need not wait for the other cards, because their stars were granted before
        // the first one moved.
        if (isFirst) {
            CalcFinalScores();
        }
    });
}

// The result

void LevelEnd::CalcFinalScores() {
    const LevelId& level = m_board.level();
    // Has to come before `EarnedCount`, or the star for an empty table would be left out.
    if (m_board.cards().IsEmpty()) {
        m_board.stars().GrantThirdStar();
    }
    m_starsCount = m_board.stars().EarnedCount();

    // Read before `StoreResult` can replace it; the gain and the rating check both need the old
    // value.
    const int savedStars = level.SavedResult();
    UpdatePlayedLevelInfo(m_starsCount - savedStars);
    // A worse replay, such as 1 star against 3 saved, stores nothing. An equal one is stored with
    // a gain of 0.
    if (m_starsCount >= savedStars) {
        // Asked before the store below, so this hand's own result is not yet counted.
        m_needStartCharacterDlgOnEnd = !IsFirstLevelWon();
        StoreResult(m_starsCount - savedStars);
    }
    CheckNeedRateDialog(savedStars);
    AnalyticsBridge::EndProgressionEvent(level.m_turnId, level.m_handId, m_starsCount > 0, m_starsCount,
                                         level.m_isGolemHand);
    m_board.Later(m_endLevelDelay, [this] { OpenEndDialog(); });
}

void LevelEnd::UpdatePlayedLevelInfo(int newStars) const {
    if (std::optional<PlayedLevelInfo>& info = Globals.gLastPlayedLevelInfo) {
        info->m_starsCount = m_starsCount;
        // A replay with 1 star against 3 saved adds 0 here, not -2.
        info->m_newStarsCount += std::max(0, newStars);
        info->m_needOpenDlg = true;
    }
}

void LevelEnd::StoreResult(int newStars) {
    const LevelId& level = m_board.level();
    User& user = Profile();
    if (level.IsOrdinary()) {
        // The gain is never negative here, because the caller stores only a result at least as
        // good as the saved one.
        user.ChangeStarsCount(newStars, true);
    }
    // Worked out before this result is saved, so a turn that was already complete gives -1.
    // Otherwise a hand of turn 4 gives 5.
    const bool opensNoTurn =
        CommonFunctions::IsAllHandCompleteInTurn(level.m_turnId) || level.m_isGolemHand || level.m_isAdventure;
    Globals.gLastTurnStar = opensNoTurn ? -1 : level.m_turnId + 1;
    user.SaveLevelResult(level.m_turnId, level.m_handId, m_starsCount, level.m_isGolemHand, level.m_isAdventure);
}

/// The player is asked at a good moment: on first finishing turn 2, 4 or 6.
void LevelEnd::CheckNeedRateDialog(int savedStars) const {
    const int turnId = m_board.level().m_turnId;
    // Only the last hand of the turn counts: hand 3 in a turn of three.
    const bool isMilestone = (turnId == 2 || turnId == 4 || turnId == 6) &&
                             m_board.level().m_handId == CommonFunctions::GetHandCountInTurn(turnId);
    const bool hasRated = Profile().IsFlagYes("was_rated") || Profile().IsFlagYes(Flag::kRateGame);
    if (isMilestone && savedStars == 0 && m_starsCount > 0 && !hasRated) {
        Globals.gNeedShowRateDlg = true;
    }
}

void LevelEnd::OpenEndDialog() {
    // Reading the flag also clears it, so a later call opens the win dialog and does not start the
    // story again.
    if (std::exchange(m_needStartCharacterDlgOnEnd, false)) {
        m_board.stories().StartFirstWinStory();
    } else {
        StartWinDialog(0.5f);
    }
}

void LevelEnd::StartWinDialog(float delay) {
    // The order of the two tests matters: a call before the end has begun stops at the first and
    // does not use up the one dialog.
    if (!m_winStateStarted || std::exchange(m_winDialogStarted, true)) {
        return;
    }
    if (const Ref<WinDialog> dialog = m_board.StartDialog<WinDialog>("WinDialog", {.delay = delay})) {
        dialog->Init(m_starsCount, m_board.cards().IsEmpty());
    }
}
