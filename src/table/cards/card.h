#pragma once

#include "engine/prelude.h"
#include "table/cards/card_types.h"

#include <string>
#include <string_view>
#include <vector>

class CardLocker;

/// The sorting layers that cards are drawn on. The first is also the layer that taps on the table look at.
inline constexpr std::string_view kCardsLayer = "CardsLayer";
inline constexpr std::string_view kOverCardsLayer = "OverCardsLayer";

/// One card: on the table, in the deck, in the air or in the wild row.
///
/// It holds its name and its look, and runs its own small animations. It decides nothing: the flags at the end of the
/// class are for the table's topics to set and read. Its clips move the child "imageCard", never the collider.
class Card final : public Component {
public:
    /// A nameless card with its back up, as the last child of `parent`.
    static Ref<Card> Create(Ref<Node> parent);
    static Sprite BackSprite();

    const std::string& Name() const { return m_name; }
    /// Names its node too. An empty name stands for the next of the shared deck. The picture stays as it is.
    void SetName(std::string name);

    CardTypes Type() const { return m_type; }
    /// A special kind puts its effect on the card, once.
    void SetType(CardTypes type);
    bool IsNeedEffectImage() const { return m_type != CardTypes::DEFAULT; }
    Ref<Node> EffectObj() const { return m_effectObj; }
    void ShowEffectObj();

    Ref<Image> CardImage() const { return m_image; }
    Ref<Image> CardShadow() const { return m_shadowImage; }
    Ref<Animator> Anim() const { return m_anim; }
    Ref<BoxCollider> Collider() const { return m_collider; }
    float GetCardAnimLengthByName(std::string_view animName) const;

    // Turning over

    /// Turns it face up after `delay`. A card without a name takes `cardName`.
    void OpenCard(std::string_view cardName, float delay);
    /// Turns it face down, or calls off its opening. A card that lies face down stays so.
    void CloseCard();
    /// It has been told to open, and has not finished.
    bool IsOpening() const { return m_onOpen; }
    /// Lays it face up or face down at once.
    void SetOpened(bool opened);
    void ChangeOpenedCardImage();
    /// Takes the name and turns over from the deck onto the open pile. Gives the seconds that takes.
    float StartChangeDeckCardAnim(std::string cardName);
    void HideCard();

    // Look

    void SetAvailableColor();
    void SetUnavailableColor();
    void EnableShadow();
    void DisableShadow();
    /// The shake after a wrong tap.
    void StartUnavailableAction();
    /// The wiggle of a card that could have been played.
    void StartSkipMoveAction();
    /// Ends the shake, the pulse and whatever else moves its node, ahead of a flight.
    void StopMoving();

    /// Flies off to one side, and back to `m_startPos`; `idx` staggers a crowd of cards.
    void StartFlyToShuffle(int idx);
    void StartFlyFromShuffle(int idx);

    // Sorting and hits

    /// Puts it on that layer for both taps and drawing.
    void SetLayer(std::string_view layer, int order);
    void EnableSortingOrder(bool enable) { node()->SetOwnSorting(enable); }
    void SetRenderOrderBySibling();
    /// Gives every particle system below `root` that order among the cards.
    static void SetParticlesRenderQ(Ref<Node> root, int sortingOrder);
    int GetRenderOrder() const { return node()->SortingOrder(); }
    /// Whether a screen point lies strictly inside it, taken as upright. A moving card is never hit.
    bool IsPointIn(Vec2 screenPoint) const;
    bool IsIntersectedByCard(Ref<Card> otherCard) const;

    int m_unicCardIdx = 0;
    int m_renderQueue = 0;
    Vec2 m_startPos;              // its place in the layout
    Vec2 m_posToFlyOnStart;       // its place in the world, while it waits off screen for the deal
    float m_needSckipTime = 0;    // until this runs out it can't be played
    float m_cantBeUpperTime = 0;  // until this runs out it isn't opened; then it has the table looked over again
    bool m_opened = false;
    bool m_upperCard = false;  // found uncovered
    bool m_onFly = false;
    bool m_isCreated = true;  // false while a card made during play fades in
    bool m_cardWild = false;
    bool m_fromUndo = false;
    bool m_needChangeImageInShuffle = false;
    Ref<CardLocker> m_cardLocker;           // its own obstacle, which lingers for a while after it has broken
    bool m_needInheritPosToLocker = false;  // that obstacle follows its picture
    bool m_mustBeDestroyed = false;         // an energy ball is coming for it
    bool m_fromRune = false;                // runes have chosen it

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    bool OnAnimationEvent(std::string_view call, std::string_view argument) override;

    void ChangeImageOnOpen();
    void ChangeImageInShuffle();
    void TintTo(float level);
    void AddEffectObject();
    void InitWaterCardImages();
    void UpdateWaterSurface();
    void UpdateCantBeUpperTime();
    void UpdateNeedSckipTime();

    std::string m_name;
    CardTypes m_type = CardTypes::DEFAULT;
    Ref<Image> m_image;
    Ref<Image> m_shadowImage;
    Ref<Animator> m_anim;
    Ref<BoxCollider> m_collider;

    bool m_onOpen = false;
    Tween m_openStart;
    Tween m_openEnd;
    float m_cardColor = -1;  // the grey level last asked for
    Tween m_tint;
    Tween m_wiggle;
    Tween m_shake;
    float m_shakeStartX = 0;

    Ref<Node> m_effectObj;
    std::vector<Ref<Image>> m_waterCardImages;
    std::size_t m_causticImgIdx = 0;
    float m_animTime = 0;
};
