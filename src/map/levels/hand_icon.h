#pragma once

#include "engine/prelude.h"

#include <optional>
#include <vector>

class Dialog;

/// The button of one level, in a chapter's level selection or in the golem's.
///
/// It is set up once, from the profile and from the record of the last level: the stars just won appear one by one and
/// send copies flying, and the padlock of a level that was just reached opens. A tap on an open level starts it.
class HandIcon final : public Component {
public:
    /// A new icon in the dialog, at place `index` on the arc of `count` icons. Call `Init` next.
    static Ref<HandIcon> Create(Ref<Dialog> dialog, int index, int count);

    /// `numberHand` is a golem level's place in its competition, from 1.
    void Init(int turnId, int handId, bool isHandGolem, int numberHand);

    int HandId() const { return m_handId; }
    const std::vector<Ref<Node>>& EmptyStars() const { return m_emptyStarsObjList; }
    /// In the very first chapter, true for all but the level that is next.
    bool IfNeedBlockOnStartGame() const;
    /// Of the golem level before the last one with that turn or hand; the first level stands for its own. -1 for none.
    static int GetPreviousTurn(int curentTurn);
    static int GetPreviousHand(int curentHand);

private:
    struct Level {
        int turnId = 0;
        int handId = 0;
    };

    void Load(const Properties& properties) override;
    void OnPointerDown() override;
    void OnPointerUp(bool inside) override;

    /// None for the first level of the game or of the competition.
    std::optional<Level> PreviousLevel() const;
    /// These two answer for this icon's mode.
    int ResultOf(Level level) const;
    bool WasJustPlayed(Level level) const;

    void SetStars(int levelResult);
    void SendStarFlying();
    bool IsNeedUnlockAction() const;
    void StartUnlockAction();
    void CheckAvatarMove() const;

    void StartLevel();

    Ref<Dialog> m_dialog;
    Ref<Image> m_iconObj;
    Ref<Animator> m_lockObj;
    Ref<Text> m_labelHandId;
    Sprite m_golemSprite;
    std::vector<Ref<Node>> m_starsPosList;
    std::vector<Ref<Node>> m_emptyStarsObjList;

    int m_turnId = -1;
    int m_handId = -1;
    int m_numberHand = -1;
    bool m_isHandGolem = false;
    bool m_available = true;
};
