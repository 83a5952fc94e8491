/*
 * Takes a level from set-up through play to a restart. Start picks the level, builds the interface
 * and deals; from then on Update passes each frame to the topic that runs the current m_state, and
 * topics move the level on by changing that state. Update does nothing until FixedUpdate has
 * counted enough steps after a deal. RestartGameBoard stops the old attempt, fades the table and
 * deals again in the same scene, so what belongs to one attempt has to hang on m_attempt, be in
 * m_spawned or be cleared by ResetTopics.
 */
#include "table/game_board.h"

#include "core/analytics_bridge.h"
#include "core/core.h"
#include "economy/offers/starter_kit_button.h"
#include "map/adventure/adventure.h"
#include "map/golem/golem.h"
#include "table/boss/boss.h"
#include "table/boss/boss_columns.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/card_sets.h"
#include "table/cards/columns.h"
#include "table/cards/table_cards.h"
#include "table/companions/abilities/beduin.h"
#include "table/companions/companions.h"
#include "table/companions/newcomer_show.h"
#include "table/level_opening.h"
#include "table/obstacles/mechanics/target_choice.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/deck_top_ups.h"
#include "table/play/energy_bottles.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/play/play.h"
#include "table/play/true_cards.h"
#include "table/play/undo.h"
#include "table/scoring/combo.h"
#include "table/scoring/level_end.h"
#include "table/scoring/stars.h"
#include "table/table_hud.h"
#include "table/testers/testers.h"
#include "table/tutorials/first_level.h"
#include "table/tutorials/stories.h"
#include "table/wild/wild_cards.h"
#include "table/wild/wild_row.h"

#include <utility>

REGISTER_COMPONENT(GameBoard);

namespace {

/// The table stands for this many fixed steps before it is set up.
constexpr int kSettleSteps = 2;
constexpr float kRestartFadeTime = 0.5f;
constexpr float kTesterTimeScale = 25;

}  // namespace

GameBoard::GameBoard() {
    // The topics are made in turn, and the pointers to later ones are still null meanwhile. A
    // topic's constructor can keep the board, but mustn't ask it for a topic made further down.
    m_cards = std::make_unique<TableCards>(*this);
    m_columns = std::make_unique<Columns>(*this);
    m_obstacles = std::make_unique<Obstacles>(*this);
    m_cardSets = std::make_unique<CardSets>(*this);
    m_play = std::make_unique<Play>(*this);
    m_pile = std::make_unique<OpenPile>(*this);
    m_deck = std::make_unique<Deck>(*this);
    m_deckRow = std::make_unique<DeckRow>(*this);
    m_topUps = std::make_unique<DeckTopUps>(*this);
    m_trueCards = std::make_unique<TrueCards>(*this);
    m_undo = std::make_unique<Undo>(*this);
    m_hints = std::make_unique<Hints>(*this);
    m_bottles = std::make_unique<EnergyBottles>(*this);
    m_companions = std::make_unique<Companions>(*this);
    m_wild = std::make_unique<WildCards>(*this);
    m_wildRow = std::make_unique<WildRow>(*this);
    m_combo = std::make_unique<Combo>(*this);
    m_stars = std::make_unique<Stars>(*this);
    m_boss = std::make_unique<Boss>(*this);
    m_bossColumns = std::make_unique<BossColumns>(*this);
    m_opening = std::make_unique<LevelOpening>(*this);
    m_levelEnd = std::make_unique<LevelEnd>(*this);
    m_testers = std::make_unique<Testers>(*this);
    m_hud = std::make_unique<TableHud>(*this);
    m_firstLevel = std::make_unique<FirstLevel>(*this);
    m_stories = std::make_unique<Stories>(*this);
}

// Defined here because unique_ptr needs the topics' full types to delete them, and the header only
// declares their names.
GameBoard::~GameBoard() = default;

Ref<GameBoard> GameBoard::Current() {
    return CurrentBoard().As<GameBoard>();
}

// Setting up

void GameBoard::Load(const Properties& properties) {
    BaseBoard::Load(properties);
    properties.Read("starter-kit", m_starterKit);
    m_hud->Load(properties);
    m_testers->Load(properties);
    m_pile->Load(properties);
    m_deckRow->Load(properties);
    m_topUps->Load(properties);
    m_companions->Load(properties);
    m_wildRow->Load(properties);
    m_combo->Load(properties);
    m_stars->Load(properties);
    m_boss->Load(properties);
}

void GameBoard::Start() {
    m_type = BoardType::GAME_BOARD;
    m_attempt = Node::Create("attempt", node());
    App().m_board = this;
    App().LoadCardSprite();

    ChooseLevel();
    InitInterface();
    SetFadeAlpha(1);
    // Without a layout m_state stays NONE, so no state's handler runs while the map loads.
    if (!m_cards->ParseLevelXml()) {
        CommonFunctions::LoadMapBoard();
        return;
    }

    InitPlayedLevelInfo();
    // A restart repeats DealTable but not the other calls here, so the start event below is sent
    // once per scene, not once per attempt.
    m_deck->InitForceCountdown();
    DealTable(false);
    m_hints->InitForLevel();
    m_firstLevel->InitForLevel();

    AnalyticsBridge::StartProgressionEvent(m_level.m_turnId, m_level.m_handId);
    m_state = GameState::UPDATE_CARDS_PHYSX_STATE;
}

void GameBoard::OnDestroy() {
    CommonFunctions::TurnOffLoopedSound();
}

void GameBoard::ChooseLevel() {
    m_level.m_turnId = Globals.gClickedTurnId;
    m_level.m_handId = Globals.gClickedHandId;
    m_level.m_isGolemHand = App().m_golem->m_golemHandStarted;
    m_level.m_isAdventure = App().m_adventure->m_adventureLevelStarted;
    m_level.m_isBossFight = App().m_golem->m_golemBossStarted;
    if (m_level.m_isBossFight) {
        m_boss->InitForFight(App().m_golem->Info().value());
    }
}

void GameBoard::InitInterface() {
    InitBlackBarsLayer();
    Init();
    InitTopHud();
    CheckNeedWarnDebugVersion();
    // GetImageByName looks only in this map, so it is filled before the topics set up their
    // buttons.
    m_gameHudImages = CommonFunctions::GetAtlasedImageSetByName("game_hud_images");
    m_hud->InitBars();
    m_hud->InitBackgroud();
    m_topUps->InitButtons();
    m_companions->InitButtons();
    m_wildRow->InitButtons();
    m_combo->Reset();
}

// Taken once in Start, so m_prevStarsCount stays the result saved before this level was played,
// even after restarts.
void GameBoard::InitPlayedLevelInfo() const {
    Globals.gLastPlayedLevelInfo = PlayedLevelInfo{
        .m_turnId = m_level.m_turnId,
        .m_lastAvailableTurnId = CommonFunctions::GetLastAvailableTurn(),
        .m_handId = m_level.m_handId,
        .m_prevStarsCount = m_level.SavedResult(),
        .m_isGolemHand = m_level.m_isGolemHand,
        .m_golemBossStarted = m_level.m_isBossFight,
        .m_isAdventureStarted = m_level.m_isAdventure,
    };
}

/// What every attempt starts from: the first, and each after a restart.
void GameBoard::DealTable(bool needHideDeck) {
    CommonFunctions::StartDeal();
    m_cards->RemoveCardsFromDeckOnStart();
    m_cards->GenerateGameBoardCards();
    m_deckRow->InitDeckObject(needHideDeck);
    m_deck->GeneratePlayerDeck();
    m_stars->InitStarObject();
    m_stories->InitForLevel();
}

// The frame

void GameBoard::FixedUpdate() {
    if (m_updateCnt < kSettleSteps) {
        // Stops at 2. RebuildTable sets it back to 0, so each new deal gets the same wait.
        ++m_updateCnt;
    }
}

void GameBoard::Update() {
    // Frames and fixed steps don't go in pairs: several frames may pass here before the second
    // step is counted.
    if (m_updateCnt < kSettleSteps) {
        return;
    }
    BaseBoard::Update();
    ShiftBackdrop();
    UpdateState();
}

void GameBoard::ShiftBackdrop() {
    if (m_gyroChanged) {
        m_backgrounLayer->SetLocalPosition(Globals.gGyroVector);
        m_gyroChanged = false;
    }
}

void GameBoard::UpdateState() {
    // Picked once per frame: when a handler changes m_state, the new state's handler first runs in
    // a later frame. NONE, WIN, WIN_GOLEM, LOSE and CHANGE_SET have no work here.
    switch (m_state) {
    case GameState::UPDATE_CARDS_PHYSX_STATE:
        m_opening->UpdateCardPhysxState();
        break;
    case GameState::START_FLY_STATE:
        m_opening->UpdateStartFlyState();
        break;
    case GameState::IS_ON_FLY_STATE:
        m_opening->UpdateIsOnFlyState();
        break;
    case GameState::SALT_SCOOP:
    case GameState::LIZZARD_SNAIL:
        m_obstacles->choice().Update();
        break;
    case GameState::TEST_LEVEL:
        m_testers->UpdateTestLevelState();
        break;
    case GameState::FINAL_TEST:
        m_testers->UpdateFinalTestState();
        break;
    case GameState::PLAY:
        // UpdatePlayState still runs in this frame even if the testers' step changes the state.
        m_testers->UpdateTutorialTest();
        m_play->UpdatePlayState();
        break;
    case GameState::BEDUIN_FLY_TO_SHUFFLE:
        m_companions->beduin().UpdateBeduinFlyToShuffleState();
        break;
    case GameState::BEDUIN_FLY_FROM_SHUFFLE:
        m_companions->beduin().UpdateBeduinFlyFromShuffleState();
        break;
    case GameState::SHOW_NEW_AB:
        m_companions->newcomer().UpdateShowNewAb();
        break;
    default:
        break;
    }
}

/// After a quick change of scene, the fade may still be answering the board before this one.
void GameBoard::OnFadeInStarted() {
    if (m_state == GameState::UPDATE_CARDS_PHYSX_STATE && m_opening->IsTableSetUp()) {
        m_state = GameState::START_FLY_STATE;
    }
}

void GameBoard::OnStaminaChanged() {
    m_companions->UpdateStateAb();
}

// Services for the topics

bool GameBoard::IsBusy() const {
    // Open dialogs and m_onUseAbAction don't count here. Wire checks those for button presses.
    return m_state != GameState::PLAY || m_locks.m_actionAb || m_locks.m_unlockLocerkAction || m_locks.m_flyingFireBall;
}

Tween GameBoard::Later(float seconds, Tween::Call call) const {
    return Tween::Delayed(m_attempt, seconds, std::move(call));
}

Ref<Node> GameBoard::Spawn(std::string_view templatePath, Ref<Node> parent) {
    // Drops the entries whose nodes are already gone, so the list doesn't grow through a long
    // attempt.
    std::erase_if(m_spawned, [](Ref<Node> spawned) { return !spawned; });
    return m_spawned.emplace_back(Instantiate(templatePath, parent));
}

bool GameBoard::TakesButtonPresses() const {
    return m_state == GameState::PLAY && App().dialogs().GetDialogsCount() == 0 && !m_sceneLoading;
}

void GameBoard::Wire(Ref<Button> button, Tween::Call action) {
    // The checks run at each press, not when the button is wired. A press that comes at the wrong
    // time is dropped, not kept for later.
    CommonFunctions::WireButton(button, [this, action = std::move(action)] {
        if (TakesButtonPresses() && !m_locks.m_onUseAbAction) {
            action();
        }
    });
}

Sprite GameBoard::GetImageByName(std::string_view sprName) {
    const auto image = m_gameHudImages.find(sprName);
    return myassert(image != m_gameHudImages.end(), sprName) ? image->second : Sprite();
}

// Restarting

void GameBoard::RestartGameBoard() {
    // In NONE no state's handler runs, button presses are refused and IsBusy is true, so play
    // can't go on during the fade.
    m_state = GameState::NONE;
    // Has to come before the Later below, which hangs on m_attempt too and would be cancelled with
    // the rest.
    CancelSequences();
    if (SoundsManager::m_instance) {
        SoundsManager::m_instance->StopLoopSound();
    }
    FadeTableOut();
    Later(kRestartFadeTime, [this] { RebuildTable(); });
}

void GameBoard::CancelSequences() {
    // Only the tweens go. The node itself stays and serves the next attempt.
    Tween::CancelAllOf(m_attempt);
    for (const Ref<Card> card : m_overCardsLayer->GetInTree<Card>()) {
        card->StopMoving();
    }
    // The exchange empties m_spawned first, so the loop walks a list that no Spawn during the
    // destruction can change. Some nodes may already be gone, hence the test.
    for (const Ref<Node> spawned : std::exchange(m_spawned, {})) {
        if (spawned) {
            spawned->DestroyNow();
        }
    }
}

void GameBoard::FadeTableOut() {
    m_topUps->HideButtons(kRestartFadeTime);
    m_starterKit->Hide();
    m_combo->UpdateEndComboBtnVisible(false);
    for (const Ref<Node> part : {m_deckRow->DeckObj(), m_pile->OpenedDeckCard()->node(), m_cardsLayer}) {
        Tween::Alpha(part, 0, kRestartFadeTime);
    }
    for (const Ref<Card> card : m_overCardsLayer->GetInTree<Card>()) {
        Tween::Alpha(card->node(), 0, kRestartFadeTime);
    }
}

void GameBoard::RebuildTable() {
    // This second cancel catches what was started during the fade.
    CancelSequences();
    for (const Ref<Card> card : m_overCardsLayer->GetInTree<Card>()) {
        card->node()->DestroyNow();
    }
    // Comes before the deal: the other way round, the resets would wipe what the new deal had set
    // up.
    ResetTopics();
    DealTable(true);
    m_updateCnt = 0;
    m_state = GameState::UPDATE_CARDS_PHYSX_STATE;
}

void GameBoard::ResetTopics() {
    // The sequences that held locks were cancelled and won't release them, so all the locks are
    // dropped here.
    m_locks = {};
    Globals.gTimeToLockUndo = 0;
    // A topic that isn't listed here keeps its fields across a restart, unless DealTable sets them
    // up again, as it does through m_stories.
    m_cards->Reset();
    m_columns->Reset();
    m_obstacles->Reset();
    m_pile->Reset();
    m_deck->Reset();
    m_deckRow->ReinitDeckObj();
    m_topUps->Reset();
    m_undo->Reset();
    m_companions->Reset();
    m_hints->Restart();
    m_combo->Reset();
    m_stars->Reset();
    m_boss->Reset();
    m_opening->Reset();
    m_levelEnd->Reset();
    m_firstLevel->Reset();
}

// For the testers

void GameBoard::ChangeHand() {
    // Hands count from 1. In a turn of 5 hands, hand 4 leads to hand 5, and hand 5 to hand 1 of
    // the next turn. On the last hand of turn gLastTurnOnUpdate nothing happens.
    const bool isLastHand = m_level.m_handId >= CommonFunctions::GetHandCountInTurn(m_level.m_turnId);
    if (isLastHand && m_level.m_turnId >= Globals.gLastTurnOnUpdate) {
        return;
    }
    Time::SetScale(kTesterTimeScale);
    // ChooseLevel reads these two globals when the scene starts again, so they are set before the
    // load begins.
    Globals.gClickedTurnId = isLastHand ? m_level.m_turnId + 1 : m_level.m_turnId;
    Globals.gClickedHandId = isLastHand ? 1 : m_level.m_handId + 1;
    StartLoadScene(kGameScene);
}

void GameBoard::DisableParticles() {
    CommonFunctions::StopAllParticleSystems(m_cardsLayer, 0, false);
}
