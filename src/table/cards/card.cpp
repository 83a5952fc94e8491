/*
 * Handles a card's picture, turning, tint, movements and the effect that lies on it. Turning is
 * driven by the clips: OpenCard and CloseCard only set triggers and timers, and the clip's event
 * comes back through OnAnimationEvent to flip m_opened together with the sprite. Update counts
 * down two timers and plays the water frames, and LateUpdate then lines the effect up with the
 * picture. The flights set m_onFly, which makes IsPointIn refuse hits.
 */
#include "table/cards/card.h"

#include "core/core.h"
#include "table/cards/card_names.h"
#include "table/game_board.h"
#include "table/obstacles/card_locker.h"
#include "table/obstacles/obstacles.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(Card);

namespace {

constexpr float kUnavailableLevel = 150.0f / 255;
constexpr float kTintTime = 0.5f;
constexpr float kShakeReach = 10;
constexpr float kShakeStep = 0.05f;
constexpr float kWiggleAngle = 10;
constexpr float kWiggleStep = 0.1f;
constexpr float kWaterFrameTime = 1.0f / 30;

/// Goes to 1, to -1 and back to 0, in one step each.
float Swing(float steps) {
    if (steps < 1) {
        return steps;
    }
    // At 0.5 steps the result is 0.5, at 1.5 it is 0, at 2.5 it is -0.5, and at 3 it ends on 0.
    return steps < 2 ? engine::Lerp(1.0f, -1.0f, steps - 1) : steps - 3;
}

std::string_view EffectName(CardTypes type) {
    switch (type) {
    case CardTypes::WATER:
        return "waterfall_card";
    case CardTypes::FIRE:
        return "fire_card";
    case CardTypes::CARD_ENERGY:
        return "card_energy";
    default:
        return "ice";
    }
}

}  // namespace

Ref<Card> Card::Create(Ref<Node> parent) {
    const Ref<Card> card = Instantiate<Card>("game/card", parent);
    // A new card may have no name yet, which is fine for the back: SetOpened uses the name only
    // for a face.
    card->SetOpened(false);
    return card;
}

Sprite Card::BackSprite() {
    return CommonFunctions::GetSpriteByName(Format("card_closed_{0}", Globals.gBackSetId));
}

void Card::Awake() {
    m_image = node()->Get<Image>("imageCard");
    m_shadowImage = node()->Get<Image>("shadow");
    m_anim = node()->Get<Animator>();
    m_collider = node()->Get<BoxCollider>();
    myassert(m_image && m_shadowImage && m_anim && m_collider, "The card template lacks a part");
}

void Card::Update() {
    UpdateWaterSurface();
    UpdateCantBeUpperTime();
    UpdateNeedSckipTime();
}

void Card::UpdateNeedSckipTime() {
    m_needSckipTime = std::max(0.0f, m_needSckipTime - Time::Delta());
}

/// The clips move the picture inside the card, and whatever lies on the card goes with it.
void Card::LateUpdate() {
    if (m_effectObj) {
        m_effectObj->SetLocalPosition(m_image->node()->LocalPosition());
        m_effectObj->SetAngle(m_image->node()->Angle());
    }
}

bool Card::OnAnimationEvent(std::string_view call, std::string_view /*argument*/) {
    if (call == "ChangeImageOnOpen") {
        ChangeImageOnOpen();
    } else if (call == "ChangeImageInShuffle") {
        ChangeImageInShuffle();
    } else {
        return false;
    }
    return true;
}

void Card::UpdateCantBeUpperTime() {
    // Without this return an idle card would ask the board to open cards on every frame. The clamp
    // below lands on exactly 0, so the request goes out once, in the frame that the timer ends.
    if (m_cantBeUpperTime <= 0) {
        return;
    }
    m_cantBeUpperTime = std::max(0.0f, m_cantBeUpperTime - Time::Delta());
    if (const Ref<GameBoard> board = GameBoard::Current(); board && m_cantBeUpperTime == 0) {
        board->obstacles().OpenUncoveredCards();
    }
}

void Card::SetName(std::string name) {
    // The name changes here but the picture does not; it follows when the sprite is next set.
    m_name = name.empty() ? CommonFunctions::GetRandomCardImgName() : std::move(name);
    node()->SetName(m_name);
}

float Card::GetCardAnimLengthByName(std::string_view animName) const {
    return CommonFunctions::GetAnimLength(m_anim, animName);
}

// Turning over

void Card::OpenCard(std::string_view cardName, float delay) {
    if (!myassert(!m_opened, "The card is face up already")) {
        return;
    }
    // A name given earlier wins over cardName. If both are empty, SetName draws a random one.
    if (m_name.empty()) {
        SetName(std::string(cardName));
    }
    // Set from the call on, so it covers the delay as well as the clip.
    m_onOpen = true;
    m_openStart = After(delay, [this] {
        m_anim->SetTrigger("open");
        // The length starts to count only when the clip does. Until then m_openEnd isn't running,
        // which is how CloseCard tells a card that waits from one that turns.
        m_openEnd = After(GetCardAnimLengthByName("rotate_on_place"), [this] { m_onOpen = false; });
    });
}

void Card::CloseCard() {
    // Both clips flip the picture whichever side is up, so the closing one may only follow a face.
    const bool showsFace = m_opened || m_openEnd.IsRunning();
    // A card closed during its delay simply stays face down, as its opening clip is cancelled
    // before it starts.
    m_openStart.Cancel();
    m_openEnd.Cancel();
    // The cancelled timer would have cleared this, so it is done by hand.
    m_onOpen = false;
    if (showsFace) {
        m_anim->SetTrigger("close");
    }
}

void Card::SetOpened(bool opened) {
    m_opened = opened;
    m_image->SetSprite(opened ? CommonFunctions::GetSpriteByName(m_name) : BackSprite());
    if (opened) {
        CommonFunctions::NoteShown(m_name);
    }
}

void Card::ChangeImageOnOpen() {
    SetOpened(!m_opened);
}

void Card::ChangeOpenedCardImage() {
    // Leaves m_opened as it is, so it is meant for a card that is face up already.
    m_image->SetSprite(CommonFunctions::GetSpriteByName(m_name));
    CommonFunctions::NoteShown(m_name);
}

void Card::ChangeImageInShuffle() {
    if (m_needChangeImageInShuffle) {
        // Used up by the first event, so further ones change nothing until the flag is set again.
        // SetOpened is given the present side, which redraws the card without turning it.
        m_needChangeImageInShuffle = false;
        SetOpened(m_opened);
    }
}

float Card::StartChangeDeckCardAnim(std::string cardName) {
    SetName(std::move(cardName));
    m_anim->SetTrigger("change_deck_card");
    // The trigger and the clip have different names; the length returned is that of the clip, so
    // the caller can time what follows.
    return GetCardAnimLengthByName("rotate_in_deck");
}

void Card::HideCard() {
    m_needInheritPosToLocker = true;
    m_anim->SetTrigger("hide_opened");
    // The effect is an object of its own, so it is faded out separately and its particles are
    // stopped.
    if (m_effectObj) {
        Tween::Alpha(m_effectObj, 0, 0.3f);
        CommonFunctions::StopAllParticleSystems(m_effectObj, 1, false);
    }
}

// Look

void Card::SetAvailableColor() {
    TintTo(1);
}

void Card::SetUnavailableColor() {
    TintTo(kUnavailableLevel);
}

void Card::TintTo(float level) {
    // Compares with the level last asked for, not with the colour on screen, so repeated calls
    // don't start the tint again while it runs. Equality is reliable since the callers pass only
    // two constants.
    if (m_cardColor == level) {
        return;
    }
    m_cardColor = level;
    m_tint.Cancel();
    // The image keeps the alpha it has now; only its brightness is tinted.
    m_tint = Tween::Tint(m_image->node(), Color::Grey(level, m_image->GetColor().a), kTintTime);
}

void Card::EnableShadow() {
    const Ref<Node> shadow = m_shadowImage->node();
    shadow->SetActive(true);
    shadow->SetAlpha(0);
    Tween::Alpha(shadow, 1, 0.2f);
}

void Card::DisableShadow() {
    m_shadowImage->node()->SetActive(false);
}

void Card::StartUnavailableAction() {
    // A second start in mid-shake would take a shifted x as the resting place, and the card would
    // end up off its spot.
    if (m_shake.IsRunning()) {
        return;
    }
    PlaySound("click_on_wrong_card");
    m_shakeStartX = node()->LocalPosition().x;
    // The shake takes 0.15 seconds: 10 to the right after 0.05, 10 to the left after 0.1, and back
    // at the end.
    m_shake = Tween::Value(this, 0, 3, 3 * kShakeStep,
                           [this](float steps) { node()->SetLocalX(m_shakeStartX + kShakeReach * Swing(steps)); });
}

void Card::StartSkipMoveAction() {
    if (m_wiggle.IsRunning()) {
        return;
    }
    // Keeps the clips from overwriting the angle while the tween sets it; the animator comes back
    // on when the tween completes.
    m_anim->SetEnabled(false);
    m_needInheritPosToLocker = true;
    // The starting angle is captured once, so each step tilts from the same base and the tilts
    // don't add up.
    const auto tilt = [this, startAngle = m_image->node()->Angle()](float steps) {
        m_image->node()->SetAngle(startAngle + kWiggleAngle * Swing(steps));
        m_shadowImage->node()->SetAngle(m_image->node()->Angle());
    };
    m_wiggle = Tween::Value(this, 0, 3, 3 * kWiggleStep, tilt).OnComplete([this] {
        m_anim->SetEnabled(true);
        // Other lockers take over the final angle and stop inheriting. For MOSS, or with no
        // locker, the flag stays set.
        if (m_cardLocker && m_cardLocker->Type() != CardLockerType::MOSS) {
            m_cardLocker->Root()->SetAngle(m_image->node()->Angle());
            m_needInheritPosToLocker = false;
        }
    });
}

void Card::StopMoving() {
    // The shake runs on the component, not on the node, so it is cancelled apart from the others.
    // Cut short, it would leave the card up to 10 aside, hence the return to the saved x.
    if (m_shake.IsRunning()) {
        m_shake.Cancel();
        node()->SetLocalX(m_shakeStartX);
    }
    Tween::CancelAllOf(node());
    m_shadowImage->node()->SetScale(1);
}

void Card::StartFlyToShuffle(int idx) {
    m_onFly = true;
    const int side = Globals.gRand.Next(2) == 0 ? 1 : -1;
    // Goes sideways by a full game width: with a width of 1000, a card at 100 ends at 1100 or
    // -900. Card 10 starts 0.1 seconds after card 0.
    Tween::MoveLocalX(node(), node()->LocalPosition().x + static_cast<float>(side * Globals.gDefaultGameWidth), 1)
        .Ease(Ease::OutCubic)
        .Delay(0.01f * static_cast<float>(idx))
        .OnStart([this] { m_anim->SetTrigger("fly_for_start"); })
        .OnComplete([this] { m_onFly = false; });
}

void Card::StartFlyFromShuffle(int idx) {
    m_onFly = true;
    // Returns to m_startPos, so that must hold the card's place beforehand. The card takes presses
    // again 0.2 seconds after landing: card 10 waits 0.2, flies for 1 and is free after 1.4.
    Tween::MoveLocal(node(), m_startPos, 1)
        .Ease(Ease::OutCubic)
        .Delay(0.02f * static_cast<float>(idx))
        .OnStart([this] { m_anim->SetTrigger("fly_for_start"); })
        .OnComplete([this] { After(0.2f, [this] { m_onFly = false; }); });
}

// Effects

void Card::SetType(CardTypes type) {
    // Set first, because both the check and the effect's name depend on it.
    m_type = type;
    if (IsNeedEffectImage()) {
        AddEffectObject();
    }
}

void Card::AddEffectObject() {
    const std::string name(EffectName(m_type));
    // Finds an effect of this name that was added earlier, so setting the same type twice doesn't
    // stack two. It relies on the SetName call below.
    if (node()->Find(name)) {
        return;
    }
    m_effectObj = Instantiate("game/card_lockers/" + name, node());
    if (!m_effectObj) {
        return;
    }
    m_effectObj->SetName(name);
    if (m_type == CardTypes::WATER) {
        InitWaterCardImages();
    } else if (m_type == CardTypes::FIRE) {
        // Fire gets a sorting order of its own, one above the card, so SetRenderOrderBySibling has
        // to move it along whenever the card's order changes.
        m_effectObj->SetSorting(kCardsLayer, GetRenderOrder() + 1);
    }
}

void Card::ShowEffectObj() {
    if (m_effectObj) {
        m_effectObj->Get<Animator>()->SetTrigger("show");
    }
}

void Card::InitWaterCardImages() {
    for (const Ref<Node> child : m_effectObj->Find("root/caustic_pivot")->Children()) {
        if (const Ref<Image> image = child->Get<Image>(); myassert(bool(image), "A water surface has no picture")) {
            m_waterCardImages.push_back(image);
        }
    }
}

void Card::UpdateWaterSurface() {
    // The check for an empty list also keeps the remainder below from dividing by 0.
    if (m_type != CardTypes::WATER || Globals.gCausticSprites.empty()) {
        return;
    }
    m_animTime += Time::Delta();
    if (m_animTime < kWaterFrameTime) {
        return;
    }
    // The excess time is dropped, not carried over: with frames of 0.02 seconds the picture
    // changes at every second one, 25 times a second.
    m_animTime = 0;
    // Wrapped before use, so the index is valid even if the list has become shorter since the last
    // change.
    m_causticImgIdx %= Globals.gCausticSprites.size();
    for (const Ref<Image> image : m_waterCardImages) {
        image->SetSprite(Globals.gCausticSprites[m_causticImgIdx]);
    }
    ++m_causticImgIdx;
}

// Sorting and hits

void Card::SetLayer(std::string_view layer, int order) {
    node()->SetLayer(layer);
    node()->SetSorting(layer, order);
}

/// An effect draws with its card, as its last child, unless it has been given an order of its own.
void Card::SetRenderOrderBySibling() {
    node()->SetSorting(kCardsLayer, CommonFunctions::GetSortingOrderFromSibling(node()->SiblingIndex()));
    if (m_effectObj && m_effectObj->HasOwnSorting()) {
        m_effectObj->SetSorting(kCardsLayer, GetRenderOrder() + 1);
    }
}

void Card::SetParticlesRenderQ(Ref<Node> root, int sortingOrder) {
    for (const Ref<Particles> particles : root->GetInTree<Particles>()) {
        particles->node()->SetSorting(kCardsLayer, sortingOrder);
    }
}

bool Card::IsPointIn(Vec2 screenPoint) const {
    // Both points are in world units, and the offset is taken from the collider's centre, not the
    // node's.
    const Vec2 offset = Screen::ToWorld(screenPoint) - node()->ToWorld(m_collider->Offset());
    // A collider 100 wide at a scale of 0.5 reaches 25 to each side. The box stands upright
    // whatever the card's angle, and a point exactly on its edge is outside.
    const Vec2 half = m_collider->Size() * node()->WorldScale() / 2;
    return !m_onFly && std::abs(offset.x) < half.x && std::abs(offset.y) < half.y;
}

bool Card::IsIntersectedByCard(Ref<Card> otherCard) const {
    return m_collider->Touches(otherCard->m_collider);
}
