/*
 * Refills the deck and runs the two buttons shown when it gets low. A new card is always a name in
 * `Deck` plus a back in `DeckRow`, added together by `AddCardToDeck`. `AddNewCardToDeck` tracks
 * its rising cards in `m_newCardAddToDeck` and finishes when the last one lands, while
 * `AddCardsAction` raises a flag and finishes on a timer. Both end in `OnDeckToppedUp`, which
 * brings back the preview and the combo button.
 */
#include "table/play/deck_top_ups.h"

#include "core/common/fades.h"
#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/true_cards.h"
#include "table/scoring/combo.h"
#include "table/scoring/level_end.h"
#include "table/wild/wild_row.h"

#include <algorithm>

namespace {

constexpr int kBatchSize = 5;
/// More cards are offered once the deck holds fewer than this.
constexpr int kLowDeck = 5;
/// Added cards rise from this far under the row.
constexpr float kBelowScreen = 260;
constexpr float kRiseTime = 0.5f;
constexpr float kRiseStagger = 0.2f;
constexpr float kButtonFadeTime = 0.3f;

}  // namespace

// The buttons

void DeckTopUps::Load(const Properties& properties) {
    properties.Read("buy-cards", m_buyCardsButton);
    properties.Read("end-hand", m_endHandButton);
}

void DeckTopUps::InitButtons() {
    m_board.Wire(m_buyCardsButton, [this] { OnBuyCards(); });
    m_board.Wire(m_endHandButton, [this] { OnEndHand(); });
    ShowPrice(Globals.gPriceForPurchaseFiveCards);

    const Ref<Node> button = m_buyCardsButton->node();
    button->SetScale(Globals.gNoneWideScaleCoeff);
    button->SetPosition((Screen::Size() - button->Size() * Globals.gNoneWideScaleCoeff) / 2);
}

void DeckTopUps::Reset() {
    m_newCardAddToDeck.clear();
    m_onAddCardsAction = false;
    m_addCardsPriceIdx = 0;
    ShowPrice(Globals.gPriceForPurchaseFiveCards);
}

void DeckTopUps::ShowPrice(int coins) {
    m_buyCardsButton->node()->Search("PriceLabel")->Get<Text>()->SetText(ToString(coins));
}

void DeckTopUps::CheckNeedShowBuyCardsButton() {
    const bool wanted = m_board.deck().Count() < kLowDeck;
    // Acts only when the answer changes, so repeated calls do not restart a fade. Four cards ask
    // for the button, five do not.
    if (wanted == m_buyButtonWanted) {
        return;
    }
    m_buyButtonWanted = wanted;
    // The button takes no presses until it has fully faded in.
    m_buyCardsButton->SetInteractable(false);
    if (wanted) {
        FadeIn(m_buyCardsButton->node(), 0.2f).OnComplete([this] { m_buyCardsButton->SetInteractable(true); });
    } else {
        FadeOut(m_buyCardsButton->node(), 0.2f);
    }
}

void DeckTopUps::SetBuyCardsButtonActualCards(bool needTween) {
    for (const Ref<Node> child : m_buyCardsButton->node()->Descendants()) {
        if (!engine::Contains(child->Name(), "card_back")) {
            continue;
        }
        const auto redraw = [child] { child->Get<Image>()->SetSprite(Card::BackSprite()); };
        if (needTween) {
            FadeThrough(child, 0.2f, redraw);
        } else {
            redraw();
        }
    }
}

void DeckTopUps::ShowEndHandButton() {
    m_endHandButton->SetInteractable(true);
    FadeIn(m_endHandButton->node(), 0.5f);
}

/// It stops working at once: it lies where the returning cards will be tapped.
void DeckTopUps::HideEndHandButton() {
    m_endHandButton->SetInteractable(false);
    FadeOut(m_endHandButton->node(), kButtonFadeTime);
}

void DeckTopUps::HideButtons(float seconds) {
    // Forgetting that the button was wanted lets the next `CheckNeedShowBuyCardsButton` fade it in
    // again if the deck is still low.
    m_buyButtonWanted = false;
    for (const Ref<Button> button : {m_buyCardsButton, m_endHandButton}) {
        button->SetInteractable(false);
        FadeOut(button->node(), seconds);
    }
}

void DeckTopUps::OnEndHand() {
    if (m_board.IsBusy()) {
        return;
    }
    PlaySound(kButtonClickSound);
    // A boss fight is left for the map without going through the win check.
    if (m_board.level().m_isBossFight) {
        CommonFunctions::LoadMapBoard();
    } else {
        m_board.levelEnd().CheckWinState(true, 0);
    }
}

void DeckTopUps::OnBuyCards() {
    if (m_board.IsBusy()) {
        return;
    }
    PlaySound(kButtonClickSound);
    if (Profile().IsHaveCoins(Globals.gPriceForPurchaseFiveCards)) {
        Profile().ChangeCoinsCount(-Globals.gPriceForPurchaseFiveCards, true);
        AddNewCardToDeck(kBatchSize);
    }
}

// Adding cards

Ref<Card> DeckTopUps::AddCardToDeck(Vec2 localPosition, bool needTrueCard) {
    // The name is pushed as the back goes on top, so the last name and the last child stay a pair.
    // The back itself is not told its name.
    m_board.deck().AddName(needTrueCard ? m_board.trueCards().GetTrueCardImageName()
                                        : CommonFunctions::GetRandomCardImgName());
    return m_board.deckRow().AddCard(localPosition);
}

void DeckTopUps::AddNewCardToDeck(int count) {
    // The count must be positive for the random pick below to have a range to choose from.
    if (m_board.locks().m_staminaMoveToAb || count <= 0) {
        return;
    }
    const int trueIdx = engine::EngineRandom().Range(0, count);
    for (int i = 0; i < count; ++i) {
        const Ref<Card> card = AddCardToDeck({0, -kBelowScreen}, i == trueIdx);
        // Listed before its tween starts, so `HasRisingCards` is true from the first moment. For
        // five cards the delays run from 0 to 0.8 seconds, and the last one lands after 1.3.
        m_newCardAddToDeck.push_back(card);
        Tween::MoveLocalY(card->node(), 0, kRiseTime)
            .Delay(kRiseStagger * static_cast<float>(i))
            .While(m_board.attempt())
            .OnComplete([this, card] { OnCardRisen(card); });
    }
    // The names are in by now, so the spacing already counts the new cards. This slide changes
    // only x and the rise only y, so they can run together.
    m_board.deckRow().SetDeckCardsPositions(true);
    // The preview hangs from the old top card, which is now covered. `OnDeckToppedUp` makes a new
    // one once the cards have landed.
    m_board.deckRow().DestroyCardHelper();
    HideEndHandButton();
    CheckNeedShowBuyCardsButton();
}

void DeckTopUps::OnCardRisen(Ref<Card> card) {
    PlaySound("take_card_from_deck");
    std::erase(m_newCardAddToDeck, card);
    if (!HasRisingCards()) {
        OnDeckToppedUp();
    }
}

void DeckTopUps::OnDeckToppedUp() {
    m_board.deckRow().MakeTransparentLastCard();
    if (m_board.combo().IsLongEnough()) {
        m_board.combo().ShowComboBtn();
    }
}

void DeckTopUps::AddCardsAction() {
    m_onAddCardsAction = true;
    // The step goes up before it is used and stops at the last entry: with four prices, successive
    // calls give indexes 1, 2, 3, 3. The list must have at least one entry.
    m_addCardsPriceIdx = std::min(m_addCardsPriceIdx + 1, static_cast<int>(Globals.gBuyCardsPrice.size()) - 1);
    m_board.combo().UpdateEndComboBtnVisible(false);
    HideButtons(kButtonFadeTime);
    // The label changes only after the button has faded, so the player does not see the number
    // jump.
    m_board.Later(kButtonFadeTime, [this] { ShowPrice(Globals.gBuyCardsPrice[m_addCardsPriceIdx]); });

    const int trueIdx = Globals.gRand.Next(kBatchSize);
    for (int i = 0; i < kBatchSize; ++i) {
        const Ref<Card> card = AddCardToDeck({0, -kBelowScreen}, i == trueIdx);
        if (i > 0) {
            card->SetUnavailableColor();
        }
        // The topmost card sets off first: the fifth waits 0.3 seconds and the first 0.7. The last
        // rise ends at 1.0, just before the timer below closes the action at 1.1.
        const float delay = 0.3f + 0.1f * static_cast<float>(kBatchSize - 1 - i);
        Tween::MoveLocalY(card->node(), 0, 0.3f).Ease(Ease::OutCubic).Delay(delay);
    }
    // Sets x at once and leaves y alone, so the new cards rise straight up into their places.
    m_board.deckRow().SetDeckCardsPositions(false);
    m_board.Later(1.1f, [this] {
        m_onAddCardsAction = false;
        OnDeckToppedUp();
    });
}

void DeckTopUps::ApplyStarterKit(int coundCardInDeck, int countWildCard) {
    // Returns while the cards are still rising, so the wild cards, stamina and cooldowns below do
    // not wait for them.
    AddNewCardToDeck(coundCardInDeck);
    m_board.wildRow().CreateNewWildCard(countWildCard);
    RefillStamina();
    m_board.companions().ClearCooldowns();
}

void DeckTopUps::RefillStamina() {
    User& user = Profile();
    // Only the gap is added: with a maximum of 100 and 70 left, 30 is given. Stamina at or above
    // the maximum is left as it is.
    const float missing = static_cast<float>(CommonFunctions::GetMaxStaminaByLvlUp(user.GetLevelUp())) - user.m_stamina;
    if (missing > 0) {
        user.ChangeStaminaCount(missing, true, true);
    }
}
