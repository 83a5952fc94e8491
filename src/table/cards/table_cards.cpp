/*
 * Turns a level's layout into cards on the table and answers which of them are uncovered. Parsing
 * fills the slot list, which then serves both to take named cards out of the shared deck and to
 * build the table from the bottom up. From there on the order of the card list decides covering:
 * the uncover test looks only at later cards, and the uncover pass marks the cards that pass it
 * and turns those that lie face down. Colouring reads both the test and the marks, so the pass
 * leaves it for last.
 */
#include "table/cards/table_cards.h"

#include "core/core.h"
#include "table/boss/boss.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/columns.h"
#include "table/cards/level_layout.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/testers/testers.h"
#include "table/wild/wild_cards.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

/// Between the cards that one uncover pass turns.
constexpr float kOpenStagger = 0.1f;

}  // namespace

void TableCards::Reset() {
    for (const Ref<Node> object : m_board.m_cardsLayer->Children()) {
        object->DestroyNow();
    }
    m_cards.clear();
    // A pass that still waits for the old cards must not run on the next table.
    m_needOpenUperCards = false;
}

// From the layout to the table

bool TableCards::ParseLevelXml() {
    // A forced path serves one load only: the exchange empties it, so the next call goes back to
    // the level's own layout.
    const std::string path = Globals.gForceLvlXml.empty() ? LevelXmlName() : std::exchange(Globals.gForceLvlXml, "");
    engine::Log("levelXmlName = " + path);
    std::optional<std::vector<CardInfo>> slots = ReadLayout(path);
    // When reading fails, the slots read before stay as they were, and the caller learns of the
    // failure from the result alone.
    if (slots) {
        m_cardsInfo = InCreationOrder(std::move(*slots));
    }
    return slots.has_value();
}

std::string TableCards::LevelXmlName() const {
    const LevelId& level = m_board.level();
    return level.m_isBossFight ? m_board.boss().LayoutPath() : LayoutPath(level.m_turnId, level.m_handId);
}

void TableCards::RemoveCardsFromDeckOnStart() const {
    // A slot may name its card with a suffix, "7_spades_closed"; the deck holds it as "7_spades".
    for (const CardInfo& slot : m_cardsInfo) {
        if (const std::string face = CardFaceOf(slot.m_cardName).name; IsCardName(face)) {
            CommonFunctions::RemoveFromDeck(face);
        }
    }
}

void TableCards::GenerateGameBoardCards() {
    for (const CardInfo& slot : m_cardsInfo) {
        AddSlot(slot);
    }
    SetCardsAndLockersOrderInLayerFromSybling();
}

void TableCards::AddSlot(const CardInfo& slot) {
    if (IsLocker(slot.m_cardName)) {
        m_board.obstacles().AddCardLocker(slot);
    } else {
        AddCard(slot.m_cardName, slot.m_centerPos, slot.m_angle, slot.m_renderQueue);
    }
}

void TableCards::SetCardsAndLockersOrderInLayerFromSybling() const {
    for (const Ref<Card> card : m_cards) {
        card->SetRenderOrderBySibling();
    }
    for (const Ref<CardLocker> locker : m_board.obstacles().All()) {
        locker->SetRenderOrderBySibling();
    }
}

Ref<Card> TableCards::AddCard(std::string_view imageStr, Vec2 centerPos, float angle, int renderQueue,
                              bool needAddCard) {
    const Ref<Card> card = Card::Create(m_board.m_cardsLayer);
    card->node()->SetLayer(kCardsLayer);
    card->node()->SetLocalPosition(centerPos);
    card->node()->SetAngle(angle);
    card->SetRenderOrderBySibling();
    // Indices start at 1 and run on across Reset, so one kept from an earlier table can't match a
    // newer card.
    card->m_unicCardIdx = ++m_unicalCardIdx;
    card->m_startPos = centerPos;
    card->m_renderQueue = renderQueue;

    const CardFace face = CardFaceOf(imageStr);
    card->SetName(face.name);
    card->SetOpened(face.opened);
    // The type comes from the whole image name, not from the face name taken out of it above.
    card->SetType(GetCardTypeByName(imageStr));
    // A card left out here has its node but no place in the list, so it covers no other card and
    // Contains denies it.
    if (needAddCard) {
        m_cards.push_back(card);
    }
    return card;
}

void TableCards::RemoveCard(Ref<Card> card) {
    myassert(std::erase(m_cards, card) > 0, "The card is not on the table");
    m_board.columns().RemoveCard(card->node());
    CommonFunctions::ThrowAway(card->Name());
}

// Questions

bool TableCards::Contains(Ref<Card> card) const {
    return std::ranges::count(m_cards, card) > 0;
}

Ref<Card> TableCards::GetCardByIdx(int idx) const {
    const auto found = std::ranges::find_if(m_cards, [idx](Ref<Card> card) { return card->m_unicCardIdx == idx; });
    return found == m_cards.end() ? Ref<Card>() : *found;
}

bool TableCards::IsAllCardsOpened() const {
    // Holds for an empty table too.
    return std::ranges::all_of(m_cards, [](Ref<Card> card) { return card->m_opened; });
}

bool TableCards::IsAnyCardFlying() const {
    return std::ranges::any_of(m_cards, [](Ref<Card> card) { return card->m_onFly; });
}

// Covering

bool TableCards::IsCardAvailable(Ref<Card> card, UncoverOptions options) const {
    // While a tester plays, a card that is turning face up isn't ruled out, even if the caller
    // asks for it.
    const bool isTesterPlaying = Testers::IsTesting();
    if (options.needSkipOnOpen && card->IsOpening() && !isTesterPlaying) {
        return false;
    }
    if (!options.needSkipLockTimeCard && card->m_needSckipTime > 0) {
        return false;
    }
    return !IsCoveredByCard(card, options.needSkipOnFly) &&
           (options.needLockedCards || !m_board.obstacles().CoversCard(card, options.needSkipCheckOpenWhenLock));
}

bool TableCards::IsCoveredByCard(Ref<Card> card, bool movingCardsCover) const {
    const auto place = std::ranges::find(m_cards, card);
    if (!myassert(place != m_cards.end(), "The card is not on the table")) {
        // A card outside the list counts as covered, so the uncover test fails for it.
        return true;
    }
    // With A, B and C in the list, only C can cover B, and nothing covers C.
    return std::any_of(place + 1, m_cards.end(), [&](Ref<Card> above) {
        return (movingCardsCover || !above->m_onFly) && card->IsIntersectedByCard(above);
    });
}

std::vector<Ref<Card>> TableCards::GetUpperCards(UpperCardsOptions options) const {
    // Asking for face-up cards under obstacles means that those obstacles must not count as cover,
    // hence the negation. The lock time is not skipped, so a card with some of it left drops out.
    const UncoverOptions uncover{
        .needSkipOnFly = options.needSkipOnFly,
        .needSkipOnOpen = options.needSkipOnOpen,
        .needSkipCheckOpenWhenLock = !options.needSwampCard,
        .needLockedCards = options.needLockedCards,
    };
    std::vector<Ref<Card>> upper = m_cards;
    std::erase_if(upper, [&](Ref<Card> card) { return !IsCardAvailable(card, uncover); });
    return upper;
}

std::vector<Ref<Card>> TableCards::OpenUpperCards(OpenCardsOptions options) {
    const UncoverOptions uncover{
        .needSkipOnFly = options.needSkipOnFly,
        .needSkipOnOpen = true,
        .needSkipLockTimeCard = options.needSkipLockTimeCard,
    };
    std::vector<Ref<Card>> opened;
    for (const Ref<Card> card : m_cards) {
        if (card->m_cantBeUpperTime > 0 || card->m_onFly || card->IsOpening() || !IsCardAvailable(card, uncover)) {
            continue;
        }
        // Cards already face up get the mark too, but only turned ones enter the result and use up
        // a step of the stagger: three turned cards start at 0, 0.1 and 0.2 seconds.
        card->m_upperCard = true;
        if (!card->m_opened) {
            card->OpenCard("", options.needDelay ? kOpenStagger * static_cast<float>(opened.size()) : 0);
            opened.push_back(card);
        }
    }
    if (options.checkWildCard) {
        std::ranges::copy(m_board.wild().CheckNeedFlyWildCardToDeck(), std::back_inserter(opened));
        m_board.wild().CheckNeedShowActionWildTutor();
    }
    // Needs the marks set above, because a marked card is brightened without a test.
    SetCardsColor();
    return opened;
}

void TableCards::UpdateWaitingUncoverPass() {
    if (m_needOpenUperCards && std::ranges::all_of(m_cards, [](Ref<Card> card) { return card->m_isCreated; })) {
        // Cleared before the pass, so that a request made during it isn't wiped out.
        m_needOpenUperCards = false;
        OpenUpperCards(kOpenAfterMove);
    }
}

// Look

void TableCards::SetCardsColor() const {
    // An unmarked card that passes while moving cards are ignored, but fails once they count, lies
    // under moving cards only. It matches no branch and keeps the colour it has.
    for (const Ref<Card> card : m_cards) {
        if (card->m_upperCard) {
            card->SetAvailableColor();
        } else if (!IsCardAvailable(card, {.needSkipOnOpen = true, .needSkipLockTimeCard = true})) {
            card->SetUnavailableColor();
        } else if (IsCardAvailable(card, {.needSkipOnFly = true, .needSkipLockTimeCard = true})) {
            card->SetAvailableColor();
        }
    }
}

void TableCards::SetOpenCardColor() const {
    for (const Ref<Card> card : m_cards) {
        if (card->m_opened && !IsCardAvailable(card, {.needSkipLockTimeCard = true})) {
            // The mark has to go as well, or SetCardsColor would brighten the card again without
            // testing it.
            card->m_upperCard = false;
            card->SetUnavailableColor();
        }
    }
}

void TableCards::ShowCards() const {
    // The first card starts at 0.2 seconds and the eleventh at 0.4, so the fades overlap.
    float delay = 0.2f;
    for (const Ref<Card> card : m_cards) {
        Tween::Alpha(card->node(), 1, 0.4f).Delay(delay);
        delay += 0.02f;
    }
}

void TableCards::ApplayCardNameToImages() const {
    for (const Ref<Card> card : m_cards) {
        if (card->m_opened) {
            card->ChangeOpenedCardImage();
        }
    }
}
