#include "table/level_opening.h"

#include "core/core.h"
#include "economy/offers/starter_kit_button.h"
#include "map/level_up_dialog.h"
#include "table/boss/boss.h"
#include "table/boss/boss_columns.h"
#include "table/cards/card.h"
#include "table/cards/card_flight.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/companions/newcomer_show.h"
#include "table/game_board.h"
#include "table/obstacles/locker_set_up.h"
#include "table/obstacles/mechanics/water_groups.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/table_hud.h"
#include "table/testers/testers.h"
#include "table/tutorials/stories.h"
#include "table/tutorials/tutorial_checks.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr int kFirstStarterKitTurn = 3;

}  // namespace

void LevelOpening::Reset() {
    m_needOpenUpperCards = true;
    m_isRestart = true;
    m_needStartLevelAction = true;
    m_needStartFlyCards = false;
    m_timeToPlayState = kWaitAfterDeal;
}

// The first frame

void LevelOpening::UpdateCardPhysxState() {
    if (!m_needOpenUpperCards) {
        return;
    }
    m_needOpenUpperCards = false;
    SetUpTable();
    if (m_isRestart) {
        FadeTableBackIn();
        m_board.ChangeGameState(GameState::START_FLY_STATE);
    } else {
        App().fade().m_needDownFade = true;
    }
}

void LevelOpening::SetUpTable() {
    PrepareLockers(m_board);
    m_board.cards().OpenUpperCards({.needSkipOnFly = true, .needSkipLockTimeCard = true});
    m_board.columns().BuildCardColumns();
    if (m_board.level().m_isBossFight) {
        m_board.bossColumns().BuildInfoByColumnsForBoss();
    } else {
        m_board.obstacles().waterGroups().BuildWaterColumns();
    }
    GenerateScoop(m_board);
    m_board.wildRow().CreateSaveWildCard();
    m_board.wild().GenerateWildCard();
    m_board.wildRow().UpdateVisibleAddWildButton();
}

void LevelOpening::FadeTableBackIn() {
    Tween::Alpha(m_board.m_cardsLayer, 1, kFadeInTime);
    Tween::Alpha(m_board.deckRow().DeckObj(), 1, kFadeInTime).While(m_board.attempt()).OnComplete([this] {
        m_board.deck().DrawOpeningCard();
    });
}

// The opening dialogs and the deal

void LevelOpening::UpdateStartFlyState() {
    if (!m_needStartFlyCards) {
        PutCardsOffScreen();
        CheckNeedCreateUserDialog();
        return;
    }
    if (App().dialogs().GetDialogsCount() > 0 || m_board.m_sceneLoading) {
        return;
    }
    if (CheckNeedStartLevelUpDialog() || m_board.stories().CheckNeedStartCharacterDlg()) {
        return;
    }
    if (!m_board.level().m_isBossFight) {
        PlaySound("start_board");
        StartFlyCards();
    } else if (!m_board.boss().HasEntered()) {
        m_board.boss().ShowGolem();
    }
    m_board.hud().ShowGameHud();
}

void LevelOpening::PutCardsOffScreen() {
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        PutOffScreen(card);
    }
    m_needStartFlyCards = true;
}

void LevelOpening::CheckNeedCreateUserDialog() {
    if (Profile().IsNeedStartCreateUserDlg()) {
        m_board.StartDialog("CreateUserDialog", {.needFullShow = false});
        m_board.stories().RequestOpening();
    }
}

/// A replay in place never passes the map, which would have shown the new stars and the level they brought.
bool LevelOpening::CheckNeedStartLevelUpDialog() {
    if (!Profile().CheckNeedShowLevelUpDig()) {
        return false;
    }
    Globals.gLastPlayedLevelNewStar = 0;
    if (std::optional<PlayedLevelInfo>& info = Globals.gLastPlayedLevelInfo) {
        info->m_countAddedStars = info->m_newStarsCount;
    }
    m_board.topBar().UpdateUserLevelUpLabel();
    m_board.topBar().UpdateStarsCountProgress(true);
    LevelUpDialog::Open(m_board, 0.5f);
    return true;
}

void LevelOpening::StartFlyCards() {
    m_needStartFlyCards = false;
    m_board.ChangeGameState(GameState::IS_ON_FLY_STATE);
    int idx = 0;
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        DealIn(card, idx++);
    }
}

// The landing

void LevelOpening::UpdateIsOnFlyState() {
    if (m_board.cards().IsAnyCardFlying()) {
        return;
    }
    StartLevelAction();
    m_timeToPlayState -= Time::Delta();
    if (m_timeToPlayState <= 0) {
        m_board.ChangeGameState(m_board.companions().newcomer().Begin() ? GameState::SHOW_NEW_AB : GameState::PLAY);
        m_board.testers().ResumeTest();
    }
}

void LevelOpening::StartLevelAction() {
    if (!m_needStartLevelAction) {
        return;
    }
    m_needStartLevelAction = false;
    BringLockersOn(m_board);
    CheckNeedStartLockerTutorialDlg(m_board);
    CheckNeedStartTutorialDialog(m_board);
    CheckNeedShowBuyStarterKitButton();
}

void LevelOpening::CheckNeedShowBuyStarterKitButton() {
    if (CommonFunctions::GetLastAvailableTurn() >= kFirstStarterKitTurn) {
        m_board.starterKit()->Show();
    }
}
