/*
 * Redraws the table by moving names between cards, while the cards themselves stay where they lie.
 * The action collects the cards that may take part, shuffles their names, swaps fitting names up
 * to uncovered cards and then sets the participants spinning. The two state updates wait for those
 * same cards: the first moves on once none of them spins, and the second ends the ability, returns
 * to play and runs the checks that had to wait.
 */
#include "table/companions/abilities/beduin.h"

#include "core/core.h"
#include "table/cards/card.h"
#include "table/cards/table_cards.h"
#include "table/companions/companions.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck_top_ups.h"
#include "table/play/hints.h"
#include "table/play/open_pile.h"
#include "table/wild/wild_cards.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

/// How many uncovered cards he makes playable, by ability level.
constexpr int kCardsBroughtUp[] = {0, 1, 3, 3};
constexpr float kFirstSpinDelay = 0.1f;
constexpr float kLastSpinDelay = 0.8f;

/// The picture follows in the middle of the card's spin.
void Rename(Ref<Card> card, const std::string& name) {
    card->SetName(name);
    card->m_needChangeImageInShuffle = true;
}

}  // namespace

void Beduin::StartBeduinAction() {
    m_board.companions().ChangeStaminaAfterUsedAb(NameAb::BEDUIN);
    m_board.companions().SetAbButtonCooldownLabel(NameAb::BEDUIN);
    m_board.ChangeGameState(GameState::BEDUIN_FLY_TO_SHUFFLE);
    m_board.hints().Clear();
    PlaySound("start_board");

    m_cardsForShuffle.clear();
    std::ranges::copy_if(m_board.cards().AllCards(), std::back_inserter(m_cardsForShuffle),
                         [this](Ref<Card> card) { return TakesPart(card); });
    ShuffleBeduinCards();
    // Last, because a spinning card covers nothing, and the shuffle has to know what lies on top.
    SpinCards();
}

bool Beduin::TakesPart(Ref<Card> card) const {
    using enum CardLockerType;
    return !card->m_onFly &&
           !m_board.obstacles().IsCardLockByCardLocker(card, {SCOOP, LAVA_SCOOP, SALT_SCOOP, ICE_AXE}) &&
           !m_board.wild().IsCardLockByWildCard(card);
}

void Beduin::ShuffleBeduinCards() {
    std::vector<std::string> names;
    for (const Ref<Card> card : m_cardsForShuffle) {
        names.push_back(card->Name());
    }
    // The names are only dealt out anew, so the participants hold the same set of them as before.
    names = CommonFunctions::ShuffleList(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        Rename(m_cardsForShuffle[i], names[i]);
    }

    const int level = AbilityLevel(NameAb::BEDUIN);
    // The level serves as an index, so it has to lie between 0 and 3. Level 1 brings up one card
    // at most, levels 2 and 3 up to three.
    BringFittingCardsUp(kCardsBroughtUp[level]);
    if (level == kTopAbilityLevel) {
        m_board.topUps().AddNewCardToDeck(1);
    }
}

void Beduin::BringFittingCardsUp(int count) {
    // A card that sits the shuffle out is not redrawn, so it must keep its name.
    std::vector<Ref<Card>> uncovered = m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true});
    std::erase_if(uncovered, [this](Ref<Card> card) { return !TakesPart(card); });
    // Taking the smaller number means that the list is only ever cut, never padded with empty
    // references.
    uncovered.resize(std::min(uncovered.size(), static_cast<std::size_t>(count)));

    auto receiver = uncovered.begin();
    for (const Ref<Card> card : m_cardsForShuffle) {
        // The two cards swap names, so none is lost or doubled. The receiver advances only after a
        // swap; when fitting names run out, the remaining receivers keep what the shuffle gave
        // them.
        if (receiver != uncovered.end() && !card->m_upperCard && m_board.pile().IsCardCanFlyToDeck(card)) {
            const std::string fittingName = card->Name();
            Rename(card, (*receiver)->Name());
            Rename(*receiver++, fittingName);
        }
    }
}

/// The spins ripple up through the layout, from its lowest cards.
void Beduin::SpinCards() {
    // Sorted delays are paired with cards sorted by render queue: of the delays 0.6, 0.2 and 0.4,
    // the lowest card gets 0.2 and the highest 0.6.
    std::vector<float> delays(m_cardsForShuffle.size());
    std::ranges::generate(delays, [] { return engine::EngineRandom().Range(kFirstSpinDelay, kLastSpinDelay); });
    std::ranges::sort(delays);
    std::vector<Ref<Card>> lowestFirst = m_cardsForShuffle;
    std::ranges::stable_sort(lowestFirst, {}, [](Ref<Card> card) { return card->m_renderQueue; });

    for (std::size_t i = 0; i < lowestFirst.size(); ++i) {
        const Ref<Card> card = lowestFirst[i];
        // Raised now and not when the spin starts, or IsAllCardsStay would hold during the first
        // delay and end the state too early.
        card->m_onFly = true;
        card->After(delays[i], [card] {
            card->Anim()->SetTrigger("beduin_action_opened");
            card->After(card->GetCardAnimLengthByName("rotate_on_beduin_cast_closed"),
                        [card] { card->m_onFly = false; });
        });
    }
}

bool Beduin::IsAllCardsStay() const {
    // A card that is gone counts as at rest, so it can't hold up the state. So does an empty list.
    return std::ranges::none_of(m_cardsForShuffle, [](Ref<Card> card) { return card && card->m_onFly; });
}

void Beduin::UpdateBeduinFlyToShuffleState() {
    if (IsAllCardsStay()) {
        PlaySound("start_board");
        m_board.ChangeGameState(GameState::BEDUIN_FLY_FROM_SHUFFLE);
    }
}

void Beduin::UpdateBeduinFlyFromShuffleState() {
    if (!IsAllCardsStay()) {
        return;
    }
    m_cardsForShuffle.clear();
    m_board.companions().EndAbility();
    m_board.ChangeGameState(GameState::PLAY);
    // What was freed or uncovered meanwhile has waited for this.
    m_board.obstacles().CheckNeedBreakLock();
    // Comes after the lock check, so that cards freed by it can turn in the same pass.
    m_board.cards().OpenUpperCards(kOpenAfterMove);
}
