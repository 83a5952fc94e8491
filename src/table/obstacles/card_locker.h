#pragma once

#include "engine/prelude.h"
#include "table/obstacles/locker_kinds.h"

#include <string>
#include <string_view>
#include <vector>

class Card;
class GameBoard;

/// One obstacle, or one tool that breaks obstacles.
///
/// It is unseen until it is shown, but covers the cards beneath it from the start. Every rule wears it down in the same
/// way, by hits; its kind decides what a hit does. The marks at the end of the class belong to the mechanics.
class CardLocker final : public Component {
public:
    /// `nameFromXML` is the image name that it was made for.
    void Init(CardLockerType type, std::string_view nameFromXML, int renderQ, Ref<GameBoard> board);
    /// Links it and the card that it lies on, both ways.
    void LockCard(Ref<Card> card);
    void ReleaseCard();
    void DestroyAfter(float seconds);

    CardLockerType Type() const { return m_type; }
    const LockerKind& Kind() const { return KindOf(m_type); }
    bool NeedOpenCardWhenLock() const { return Kind().Has(LockerTrait::kOpensCard); }
    const std::string& NameFromXML() const { return m_nameFromXML; }
    int RenderQ() const { return m_renderQueue; }
    GameBoard& Board() const;
    /// None for an obstacle that lies beside the cards.
    Ref<Card> LockedCard() const { return m_lockedCard; }
    /// The child that holds its pictures.
    Ref<Node> Root() const { return m_rootObj; }
    Ref<BoxCollider> Collider() const { return m_collider; }
    Vec2 Position() const { return node()->Position(); }
    const std::vector<Ref<Node>>& CoralFishes() const { return m_coralFishes; }

    // Look

    /// Plays its entrance, once.
    void Show();
    bool WasShown() const { return m_wasShown; }
    Ref<Animator> Anim() const { return m_anim; }
    /// Gives a rune its colour, and hands its clips over to the sign that has been put into its root.
    void InitRune(ColorRune color);
    /// Sets the trigger, and gives the length of the clip of that name; 0 when there is none.
    float Play(std::string_view trigger);
    float ClipLength(std::string_view clip) const;
    float GetUnlockAnimLength() const { return ClipLength("unlock"); }
    void SetRenderOrderBySibling();
    int GetRenderOrder() const { return node()->SortingOrder(); }
    /// Draws it with the cards, at that order.
    void SetRenderOrder(int order);

    void StartSpecialSound(std::string_view loop, float delay);
    void StopSpecialSound();

    // Hits and taps

    /// One hit. A delayed hit replaces the one that is pending.
    void MakeUnlockAction(float delay = 0);
    bool HasPendingHit() const { return m_unlockDelay.IsRunning(); }
    /// How long after its last hit the cards beneath it are looked at.
    float TimeToRemove() const { return m_timeToRemove; }

    void MakeClickOnLocker(bool inArcherState);
    /// Feeds it the open card, or shakes it and its card when that doesn't fit.
    void MakeUnicalActionOnClick();
    void MakeUnavailableAction();

    void DisableBoxCollider() { m_collider->SetEnabled(false); }
    /// Whether a screen point lies on it, taken as upright.
    bool IsPointIn(Vec2 screenPoint) const;
    bool IsIntersectedByCard(Ref<Card> otherCard) const;

    int m_health = 0;
    bool m_disable = false;             // broken: it covers nothing and ignores hits
    bool m_onBreakeLockAction = false;  // it is acting or being hit, so it is neither started nor fed again
    bool m_mustBeDestroyed = false;     // started, or claimed by the tool that will break it
    bool m_forceLocker = false;         // a tool that the set-up must keep

    // Of single mechanics:
    int m_spinesDamageCount = 0;
    bool m_needSkipInFind = false;  // sand or a flower that has all the tools it needs
    int m_snailsOnTheWay = 0;
    float m_stepColiderGeyser = 0;  // a sixth of the geyser's full height
    ColorPortals m_colorPortal = ColorPortals::GREEN;
    ColorRune m_colorRune = ColorRune::YELLOW;
    bool m_wasActivateRune = false;
    bool m_formerMoss = false;       // only the swamp under the moss is left
    bool m_crystalDestoyed = false;  // struck while covered
    bool m_flamingoWakeUp = false;
    bool m_moveAction = false;  // a newt on its way to food
    bool m_must_burst = false;
    bool m_deflated = false;
    bool m_isDestroyed = false;  // a bubble that has burst; it ignores hits

private:
    void Load(const Properties& properties) override;
    void LateUpdate() override;
    bool OnAnimationEvent(std::string_view call, std::string_view argument) override;

    bool IsFollowingCard() const;
    void TakeHit();

    CardLockerType m_type = CardLockerType::DEFAULT;
    std::string m_nameFromXML;
    int m_renderQueue = 0;
    Ref<GameBoard> m_board;
    Ref<Card> m_lockedCard;

    Ref<Node> m_rootObj;
    Ref<Animator> m_anim;
    Ref<BoxCollider> m_collider;
    std::vector<Ref<Node>> m_coralFishes;
    Ref<AudioSource> m_specialSound;

    bool m_wasShown = false;
    float m_timeToRemove = 0;
    Tween m_unlockDelay;
    Tween m_shake;
};

using Lockers = std::vector<Ref<CardLocker>>;
