/*
 * Keeps the player's wild cards in a row: loads them from the profile, lays them out, and follows
 * the pointer that picks one. Cards enter through `Append`, and changes to the list of a loaded
 * row are saved at once, before any animation ends. `SetPositionCardsIndeckFromWild` then moves
 * the cards sideways, while `SlideToRowHeight` and the lifting move them up and down, so both can
 * run together. A card is chosen in `m_selectWildCard`, and `TakeSelected` hands it to `WildCards`
 * to be played.
 */
#include "table/wild/wild_row.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/level_layout.h"
#include "table/game_board.h"
#include "table/wild/wild_cards.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr std::string_view kRowLayer = "HudLayer";
/// With this many cards the row is full: they spread over its width, and no more are offered.
constexpr int kFullRow = 5;
constexpr float kStep = 56;
constexpr float kSlideTime = 0.5f;
/// The gap that a played card leaves closes after this long.
constexpr float kGapDelay = 0.3f;
constexpr float kArrivalTime = 1.5f;
constexpr float kRiseStagger = 0.2f;
/// Bought cards rise from this far under the row.
constexpr float kBelowScreen = 260;
constexpr float kLift = 40;
constexpr float kLiftTime = 0.2f;
constexpr float kButtonFadeTime = 0.2f;

bool SortingWildCard(Ref<Card> x, Ref<Card> y) {
    return CommonFunctions::SortingCard(RankOf(x->Name()), RankOf(y->Name())) < 0;
}

void MoveWildCard(Ref<Card> card, bool raised) {
    Tween::MoveLocalY(card->node(), raised ? kLift : 0, kLiftTime);
}

/// Strictly inside a rectangle of the row's size about that world position.
bool IsPointerNear(Vec2 center, Ref<Node> row) {
    // The size is the row's even when the centre is a card's, as in `CheckCklickOnWildCard`, so
    // the area there reaches well past the card.
    const Vec2 offset = Input::PointerInWorld() - center;
    const Vec2 half = row->WorldBounds().Size() / 2;
    return std::abs(offset.x) < half.x && std::abs(offset.y) < half.y;
}

std::vector<std::string> GetNamesCard(const std::vector<Ref<Card>>& cards) {
    std::vector<std::string> names;
    for (const Ref<Card> card : cards) {
        names.push_back(card->Name());
    }
    return names;
}

}  // namespace

void WildRow::Load(const Properties& properties) {
    properties.Read("wild-row", m_deckFromWildObj);
    properties.Read("add-wild-card", m_addWildCardButton);
}

void WildRow::InitButtons() {
    m_board.Wire(m_addWildCardButton, [this] { OnAddWildCard(); });
    m_addWildCardButton->node()->SetActive(Profile().IsFlagYes(Flag::kAddWildTutor));
}

// Coming and going

void WildRow::CreateSaveWildCard() {
    // A row that already has cards is left alone, or the saved ones would appear twice.
    if (!IsEmpty()) {
        return;
    }
    for (const std::string& name : Profile().GetWildCards()) {
        // A saved name that is no card's is passed over, and the others still load.
        if (myassert(IsCardName(name), Format("The wild card \"{0}\" doesn't exist", name))) {
            CreateCard(name);
        }
    }
    SetPositionCardsIndeckFromWild(0);
}

void WildRow::CreateNewWildCard(int count) {
    // The saved cards must be in the row first: saving writes the whole row, so an unloaded one
    // would be replaced by the new cards alone.
    CreateSaveWildCard();
    for (int i = 0; i < count; ++i) {
        const Ref<Card> card = CreateCard(WildCardName(CommonFunctions::GetRandomCardImgName()));
        card->node()->SetLocalY(-kBelowScreen);
        // The third new card starts to rise after 0.4 s. Its way to its slot is a separate
        // sideways slide, started below.
        SlideToRowHeight(card, kRiseStagger * static_cast<float>(i));
    }
    SortAndSave();
    SetPositionCardsIndeckFromWild(0.4f);
    UpdateVisibleAddWildButton();
}

void WildRow::TakeFromTable(Ref<Card> card, float delay) {
    // Goes to the end without sorting, so its slot is the last one, `Count() - 1`, for which the
    // flight below is built.
    Append(card);
    Save();
    // Must come before the layout call, which leaves arriving cards out. Otherwise a sideways
    // slide would pull the card off its curve.
    m_arriving.push_back(card);
    card->m_onFly = true;
    SetPositionCardsIndeckFromWild(kSlideTime);
    UpdateVisibleAddWildButton();

    const Ref<Node> node = card->node();
    const Vec2 slot = GetPositionFromNewWildCard(Count() - 1);
    Tween::Rotate(node, 0, 0.2f);
    Tween::MoveLocal(node, CommonFunctions::BuildFlyCurve(node->LocalPosition(), slot, -80, 0.3f), kArrivalTime)
        .Ease(Ease::InOutQuad)
        .Delay(delay)
        .OnComplete([this, card] {
            card->m_onFly = false;
            // Removed before the layout runs, so that this card too slides to its present slot if
            // others came or went meanwhile.
            std::erase(m_arriving, card);
            // The row may have changed during the flight.
            SetPositionCardsIndeckFromWild(kLiftTime);
        });
}

float WildRow::TakeBack(Ref<Card> card) {
    Append(card);
    SortAndSave();
    // This brings the card to the row's height, and the layout call after it brings it to its
    // sorted slot. Both take `kSlideTime`, which is returned for the caller to wait.
    SlideToRowHeight(card, 0);
    SetPositionCardsIndeckFromWild(kSlideTime);
    UpdateVisibleAddWildButton();
    return kSlideTime;
}

Ref<Card> WildRow::TakeSelected() {
    // Taking the selection also clears it, so the same card can't be played twice. Null when
    // nothing is selected.
    const Ref<Card> card = std::exchange(m_selectWildCard, {});
    if (card) {
        // Ends a lift or slide still running, which would otherwise fight the flight to the pile.
        card->StopMoving();
        std::erase(m_cardsWild, card);
        Save();
        Tween::Delayed(m_deckFromWildObj, kGapDelay, [this] { SetPositionCardsIndeckFromWild(kSlideTime); });
        UpdateVisibleAddWildButton();
    }
    return card;
}

Ref<Card> WildRow::CreateCard(const std::string& name) {
    const Ref<Card> card = Card::Create(m_deckFromWildObj);
    card->SetName(name);
    card->SetOpened(true);
    Append(card);
    return card;
}

void WildRow::Append(Ref<Card> card) {
    // Movements from the card's former place must stop before it gets a new parent, where their
    // targets would mean other positions.
    card->StopMoving();
    card->m_cardWild = true;
    card->node()->SetParent(m_deckFromWildObj);
    card->node()->SetScale(1);
    card->Collider()->SetEnabled(true);
    card->SetAvailableColor();
    m_cardsWild.push_back(card);
}

void WildRow::SortAndSave() {
    // Stable, so cards of equal rank keep their order and don't trade places on each sort.
    std::ranges::stable_sort(m_cardsWild, SortingWildCard);
    Save();
}

void WildRow::Save() const {
    Profile().SaveWildCard(GetNamesCard(m_cardsWild));
}

// The layout

Vec2 WildRow::GetPositionFromNewWildCard(int slot) const {
    // The distance that card centres can span. With 280 of room, three cards stand at -140, -84
    // and -28, while five take steps of 280 / 4 = 70 and end at 140. The fixed step below five
    // also keeps a lone card from dividing by zero.
    const float room = m_deckFromWildObj->Size().x - kCardSize.x;
    const float step = Count() < kFullRow ? kStep : room / static_cast<float>(Count() - 1);
    return {step * static_cast<float>(slot) - room / 2, 0};
}

void WildRow::SetPositionCardsIndeckFromWild(float seconds) {
    // Only earlier sideways slides are cancelled. Lifts, rises and arrivals are not kept in
    // `m_slides`, and go on.
    for (const Tween slide : std::exchange(m_slides, {})) {
        slide.Cancel();
    }
    for (int slot = 0; slot < Count(); ++slot) {
        const Ref<Card> card = m_cardsWild[slot];
        card->SetLayer(kRowLayer, slot + 1);
        // Later slots are drawn over earlier ones, and `CardUnderPointer` relies on that when it
        // searches from the end.
        card->node()->SetAsLastSibling();
        const float x = GetPositionFromNewWildCard(slot).x;
        // Zero places the cards at once, for a row that has just been loaded.
        if (seconds == 0) {
            card->node()->SetLocalX(x);
        } else if (std::ranges::find(m_arriving, card) == m_arriving.end()) {
            m_slides.push_back(Tween::MoveLocalX(card->node(), x, seconds));
        }
    }
}

void WildRow::SlideToRowHeight(Ref<Card> card, float delay) {
    // `UpdateWildCardsOvered` won't pick a flying card, so it can't be lifted while it is still
    // rising.
    card->m_onFly = true;
    Tween::MoveLocalY(card->node(), 0, kSlideTime).Delay(delay).OnComplete([card] {
        card->m_onFly = false;
        PlaySound("take_card_from_deck");
    });
}

// The pointer

void WildRow::UpdateWildCardsOvered() {
    // An open dialog cancels the press, so letting go after it closes plays nothing.
    if (App().dialogs().GetDialogsCount() > 0) {
        m_isMouseDown = false;
    } else if (Input::WentDown()) {
        m_isMouseDown = true;
    } else if (!Input::IsHeld() && std::exchange(m_isMouseDown, false) && Input::WentUp() && m_selectWildCard) {
        // Plays the card selected in an earlier frame. This must come before the code below, which
        // drops the selection once the pointer is up. If the play is refused, that same code
        // lowers the card again.
        m_board.wild().AddWildCardInOpenCard();
    }

    if (!m_isMouseDown || !IsPointerNear(m_deckFromWildObj->Position(), m_deckFromWildObj)) {
        // Leaving the row's area while holding lowers the card, which lets the player back out of
        // a play.
        Select({});
    } else if (const Ref<Card> card = CardUnderPointer(); card && !card->m_onFly) {
        // Between two cards nothing new is picked, and the last selection stays.
        Select(card);
    }
}

/// Heights don't count, or a raised card would slip from under a finger at its foot.
Ref<Card> WildRow::CardUnderPointer() const {
    const float x = m_deckFromWildObj->ToLocal(Input::PointerInWorld()).x;
    const auto topmost = std::find_if(m_cardsWild.rbegin(), m_cardsWild.rend(), [x](Ref<Card> card) {
        return std::abs(x - card->node()->LocalPosition().x) <= kCardSize.x / 2;
    });
    return topmost == m_cardsWild.rend() ? Ref<Card>() : *topmost;
}

void WildRow::Select(Ref<Card> card) {
    const Ref<Card> before = std::exchange(m_selectWildCard, card);
    // Runs each frame while the pointer is held, so an unchanged card is left alone and its lift
    // isn't started anew.
    if (before && before != card) {
        MoveWildCard(before, false);
    }
    if (card && before != card) {
        MoveWildCard(card, true);
    }
}

bool WildRow::CheckCklickOnWildCard() {
    // A tutorial's press means the last card in the row. It must have landed, and must exist
    // before `back()` is read.
    if (IsEmpty() || m_cardsWild.back()->m_onFly ||
        !IsPointerNear(m_cardsWild.back()->node()->Position(), m_deckFromWildObj)) {
        return false;
    }
    Select(m_cardsWild.back());
    return true;
}

// The add button

void WildRow::OnAddWildCard() {
    if (!m_board.IsBusy()) {
        PlaySound(kButtonClickSound);
        m_board.StartStoreDialog("StoreWildCardsDialog");
    }
}

void WildRow::UpdateVisibleAddWildButton() {
    // Before the first wild card has been explained, the button is left as it is.
    if (!Profile().IsFlagYes(Flag::kWildTutor)) {
        return;
    }
    // Four cards still show the button, five hide it.
    if (Count() < kFullRow) {
        FadeIn(m_addWildCardButton->node(), kButtonFadeTime);
    } else {
        FadeOut(m_addWildCardButton->node(), kButtonFadeTime);
    }
}

void WildRow::ShowAddWildButton() {
    if (Count() < kFullRow) {
        // Made transparent first, so that the button fades in from nothing whatever its state was.
        // Unlike the update above, this doesn't ask for `kWildTutor`.
        m_addWildCardButton->node()->SetAlpha(0);
        FadeIn(m_addWildCardButton->node(), kButtonFadeTime);
    }
}
