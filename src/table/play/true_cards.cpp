#include "table/play/true_cards.h"

#include "core/common/lots.h"
#include "core/core.h"
#include "core/expected_assertions.h"
#include "table/cards/card.h"
#include "table/cards/card_names.h"
#include "table/cards/table_cards.h"
#include "table/game_board.h"
#include "table/obstacles/obstacles.h"
#include "table/play/deck.h"
#include "table/play/open_pile.h"

#include <algorithm>

namespace {

/// Every tenth attempt of a scene keeps its suit, even if the table shows the same card.
constexpr int kMaxAttempts = 10;

/// A tutorial that has the player feed one particular obstacle with the opening card.
struct FeedingLesson {
    int turnId = 0;
    CardLockerType type = CardLockerType::DEFAULT;
    std::size_t index = 0;  // among those of its kind
};

constexpr FeedingLesson kFeedingLessons[] = {
    {11, CardLockerType::SWAMP, 0},
    {31, CardLockerType::FIRE, 0},
    {71, CardLockerType::MOSS, 0},
    {86, CardLockerType::BLOOM, 2},
};

std::string RankAbove(std::string_view cardName) {
    const std::string_view rank = RankOf(cardName);
    return rank == kJoker ? ToString(engine::EngineRandom().Range(2, 11)) : std::string(NextRank(rank));
}

}  // namespace

std::string TrueCards::GetTrueCardImageName(std::string_view cardName, Options options) {
    const std::vector<Ref<Card>> candidates = Candidates(options);
    if (!myassert(!candidates.empty(), ExpectedAssertion::NoCardToFit)) {
        return CommonFunctions::GetRandomCardImgName();
    }
    if (cardName.empty()) {
        cardName = AnyOf(candidates, Globals.gRand)->Name();
    }
    const std::string rank = RankAbove(cardName);
    if (!myassert(!rank.empty(), Format("\"{0}\" has no rank", cardName))) {
        return CommonFunctions::GetRandomCardImgName();
    }
    return WithUnusedSuit(rank, candidates);
}

std::vector<Ref<Card>> TrueCards::Candidates(Options options) const {
    if (!options.needCheckByFlag) {
        return m_board.cards().GetUpperCards({.needLockedCards = !options.needSkipLockedCard, .needSwampCard = true});
    }
    std::vector<Ref<Card>> marked = m_board.cards().AllCards();
    std::erase_if(marked, [](Ref<Card> card) { return !card->m_upperCard; });
    return marked;
}

std::string TrueCards::WithUnusedSuit(std::string_view rank, const std::vector<Ref<Card>>& candidates) {
    // From the shared deck, like every other card of the deal, so that it shows no card that lies on the table, in the
    // deck or on the pile.
    if (std::string name = CommonFunctions::TakeCardOfRank(rank); !name.empty()) {
        return name;
    }
    // Every card of the rank has left the deck, but some may have been thrown away unseen.
    std::vector<std::string> unseen;
    for (const std::string_view suit : kSuits) {
        if (std::string name = CardName(rank, suit); !IsInSight(name)) {
            unseen.push_back(std::move(name));
        }
    }
    if (!unseen.empty()) {
        return AnyOf(unseen, Globals.gRand);
    }
    while (true) {
        std::string name = CardName(rank, AnyOf(kSuits, Globals.gRand));
        m_tryForceCardNameCount = (m_tryForceCardNameCount + 1) % kMaxAttempts;
        if (m_tryForceCardNameCount == 0 ||
            std::ranges::none_of(candidates, [&](Ref<Card> card) { return card->Name() == name; })) {
            return name;
        }
    }
}

bool TrueCards::IsInSight(std::string_view cardName) const {
    const auto& deck = m_board.deck().Names();
    const auto& pile = m_board.pile().Names();
    return std::ranges::count(deck, cardName) > 0 || std::ranges::count(pile, cardName) > 0 ||
           std::ranges::any_of(m_board.cards().AllCards(), [&](Ref<Card> card) { return card->Name() == cardName; });
}

std::string TrueCards::GetTrueCardNameToOpen() {
    const std::string target = m_board.pile().NameToFit();
    return target.empty() ? "" : GetTrueCardImageName(target);
}

std::string TrueCards::SetTrueDeckCardForTutor() {
    const LevelId& level = m_board.level();
    const bool tutorialIsDue = level.m_handId == 1 && Profile().GetIntFlagByName("last_tutor_turn") < level.m_turnId &&
                               Profile().GetLevelResult(level.m_turnId, level.m_handId) == 0;
    if (!tutorialIsDue) {
        return "";
    }
    if (level.m_turnId == 1) {
        return "7_clubs";
    }
    const auto* lesson = std::ranges::find(kFeedingLessons, level.m_turnId, &FeedingLesson::turnId);
    if (lesson == std::end(kFeedingLessons)) {
        return "";
    }
    const Lockers lockers = m_board.obstacles().GetLockersByType(lesson->type);
    return lesson->index < lockers.size() ? GetTrueCardImageName(lockers[lesson->index]->LockedCard()->Name()) : "";
}

bool TrueCards::CheckAvalibleCardInDeck(std::string_view cardName) const {
    return std::ranges::any_of(
        m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true}),
        [cardName](Ref<Card> card) { return card->m_opened && !card->m_onFly && CardsFit(card->Name(), cardName); });
}
