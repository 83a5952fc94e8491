#pragma once

#include "core/board/base_board.h"
#include "core/common/resource_functions.h"
#include "engine/prelude.h"
#include "table/game_state.h"
#include "table/input_locks.h"
#include "table/level_id.h"

#include <memory>
#include <string_view>
#include <vector>

class Boss;
class BossColumns;
class CardSets;
class Columns;
class Combo;
class Companions;
class Deck;
class DeckRow;
class DeckTopUps;
class EnergyBottles;
class FirstLevel;
class Hints;
class LevelEnd;
class LevelOpening;
class Obstacles;
class OpenPile;
class Play;
class Stars;
class Stories;
class StarterKitButton;
class TableCards;
class TableHud;
class Testers;
class TrueCards;
class Undo;
class WildCards;
class WildRow;

/// The board of the level scene: it owns the level's state and runs its state machine.
///
/// The rules live in topics, small classes that the board owns for as long as the scene lasts. A topic changes its own
/// fields and asks the others through the board: `board.deck().ChangeDeckCard(...)`. It reads its own scene objects in
/// `Load`, and forgets the last attempt in `Reset`.
///
/// A restart deals the same layout again inside the same board, and must be able to stop whatever was under way. So a
/// topic makes its delayed calls with `Later`, ties tweens that call back into the rules to `attempt()`, and makes
/// passing effects with `Spawn`.
class GameBoard final : public BaseBoard {
public:
    GameBoard();
    ~GameBoard() override;

    /// The board of the level scene, or none in any other scene.
    static Ref<GameBoard> Current();

    const LevelId& level() const { return m_level; }
    InputLocks& locks() { return m_locks; }

    TableCards& cards() const { return *m_cards; }
    Columns& columns() const { return *m_columns; }
    Obstacles& obstacles() const { return *m_obstacles; }
    CardSets& cardSets() const { return *m_cardSets; }
    Play& play() const { return *m_play; }
    OpenPile& pile() const { return *m_pile; }
    Deck& deck() const { return *m_deck; }
    DeckRow& deckRow() const { return *m_deckRow; }
    DeckTopUps& topUps() const { return *m_topUps; }
    TrueCards& trueCards() const { return *m_trueCards; }
    Undo& undo() const { return *m_undo; }
    Hints& hints() const { return *m_hints; }
    EnergyBottles& bottles() const { return *m_bottles; }
    Companions& companions() const { return *m_companions; }
    WildCards& wild() const { return *m_wild; }
    WildRow& wildRow() const { return *m_wildRow; }
    Combo& combo() const { return *m_combo; }
    Stars& stars() const { return *m_stars; }
    Boss& boss() const { return *m_boss; }
    BossColumns& bossColumns() const { return *m_bossColumns; }
    LevelOpening& opening() const { return *m_opening; }
    LevelEnd& levelEnd() const { return *m_levelEnd; }
    Testers& testers() const { return *m_testers; }
    TableHud& hud() const { return *m_hud; }
    FirstLevel& firstLevel() const { return *m_firstLevel; }
    Stories& stories() const { return *m_stories; }
    Ref<StarterKitButton> starterKit() const { return m_starterKit; }

    GameState GetState() const { return m_state; }
    void ChangeGameState(GameState state) { m_state = state; }
    /// Outside play, or in a sequence during which the scene's buttons ignore presses.
    bool IsBusy() const override;
    bool HasLevelEnded() const { return m_state == GameState::WIN || m_state == GameState::WIN_GOLEM; }
    void OnFadeInStarted() override;
    void OnStaminaChanged() override;
    void DestroyCharacter(Ref<Node> character) override { character->Destroy(); }

    /// Fades the table out and deals the same layout again. It takes no heart and stores nothing.
    void RestartGameBoard() override;

    /// For the testers: races on to the game's next level, if there is one.
    void ChangeHand();
    /// For the testers: stops the particles of everything on the table.
    void DisableParticles();

    /// The owner of everything that a restart cancels: `Tween::Move(...).While(board.attempt())`.
    Ref<Node> attempt() const { return m_attempt; }
    /// A delayed call that a restart or a scene change cancels, so it may capture a topic's `this`.
    Tween Later(float seconds, Tween::Call call) const;
    /// A copy of a template that a restart takes away, if it is still there.
    Ref<Node> Spawn(std::string_view templatePath, Ref<Node> parent);

    /// In play, while no dialog is open.
    bool TakesButtonPresses() const;
    /// Makes a button of the scene call `action`, but only then.
    void Wire(Ref<Button> button, Tween::Call action);

    Sprite GetImageByName(std::string_view sprName) override;

private:
    void Load(const Properties& properties) override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    void ChooseLevel();
    void InitPlayedLevelInfo() const;
    void InitInterface();
    void DealTable(bool needHideDeck);
    void ShiftBackdrop();
    void UpdateState();

    void CancelSequences();
    void FadeTableOut();
    void ResetTopics();
    void RebuildTable();

    LevelId m_level;
    GameState m_state = GameState::NONE;
    InputLocks m_locks;
    int m_updateCnt = 0;
    SpritesByName m_gameHudImages;
    Ref<StarterKitButton> m_starterKit;
    Ref<Node> m_attempt;
    std::vector<Ref<Node>> m_spawned;

    std::unique_ptr<TableCards> m_cards;
    std::unique_ptr<Columns> m_columns;
    std::unique_ptr<Obstacles> m_obstacles;
    std::unique_ptr<CardSets> m_cardSets;
    std::unique_ptr<Play> m_play;
    std::unique_ptr<OpenPile> m_pile;
    std::unique_ptr<Deck> m_deck;
    std::unique_ptr<DeckRow> m_deckRow;
    std::unique_ptr<DeckTopUps> m_topUps;
    std::unique_ptr<TrueCards> m_trueCards;
    std::unique_ptr<Undo> m_undo;
    std::unique_ptr<Hints> m_hints;
    std::unique_ptr<EnergyBottles> m_bottles;
    std::unique_ptr<Companions> m_companions;
    std::unique_ptr<WildCards> m_wild;
    std::unique_ptr<WildRow> m_wildRow;
    std::unique_ptr<Combo> m_combo;
    std::unique_ptr<Stars> m_stars;
    std::unique_ptr<Boss> m_boss;
    std::unique_ptr<BossColumns> m_bossColumns;
    std::unique_ptr<LevelOpening> m_opening;
    std::unique_ptr<LevelEnd> m_levelEnd;
    std::unique_ptr<Testers> m_testers;
    std::unique_ptr<TableHud> m_hud;
    std::unique_ptr<FirstLevel> m_firstLevel;
    std::unique_ptr<Stories> m_stories;
};
