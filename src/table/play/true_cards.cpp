/*
 * Chooses card names that fit what lies on the table. `GetTrueCardImageName` turns the cards to be
 * fitted into a list of wanted ranks and tries three sources in turn: a card of the deal that has
 * not been seen, a repeat that is hidden at the moment, and a name put together from a rank and a
 * random suit. The first two pass the chosen name to `RemoveFromDeck`; the last does not. The
 * tutorial and next-play entry points only decide which card is to be fitted and leave the choice
 * to the same path.
 */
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
#include <iterator>
#include <set>
#include <utility>

namespace {

/// Every tenth attempt of a scene keeps its suit, even if the table shows the same card.
constexpr int kMaxAttempts = 10;

/// A tutorial that has the player feed one particular obstacle with the opening card.
struct FeedingLesson {
    int turnId = 0;
    CardLockerType type = CardLockerType::DEFAULT;
    std::size_t index = 0;  // among those of its kind
};

// The lookup stops at the first match, so a turn should appear once. The index counts from zero:
// turn 86 uses the third BLOOM obstacle.
constexpr FeedingLesson kFeedingLessons[] = {
    {11, CardLockerType::SWAMP, 0},
    {31, CardLockerType::FIRE, 0},
    {71, CardLockerType::MOSS, 0},
    {86, CardLockerType::BLOOM, 2},
};

// A joker gets a random number in place of a next rank, as text, so that it can be compared with
// what `RankOf` gives.
std::string RankAbove(std::string_view cardName) {
    const std::string_view rank = RankOf(cardName);
    return rank == kJoker ? ToString(engine::EngineRandom().Range(2, 11)) : std::string(NextRank(rank));
}

/// One of `cards` whose rank is among `ranks`, the rank chosen at random as often as `ranks` names it, then the first
/// card of it or any; "" when none has such a rank.
std::string Serve(const std::vector<std::string>& ranks, const std::vector<std::string>& cards, bool takeFirst) {
    // Holds views, which stay good because `cards` outlives the set.
    std::set<std::string_view> ranksLeft;
    std::ranges::transform(cards, std::inserter(ranksLeft, ranksLeft.end()), RankOf);
    // One entry for each candidate that one of the cards would fit.
    std::vector<std::string> served;
    // Repeated ranks are kept as weights. If `ranks` is 5, 5, 9 and there are cards of both, a 5
    // is chosen two times in three.
    std::ranges::copy_if(ranks, std::back_inserter(served),
                         [&](const std::string& rank) { return ranksLeft.contains(rank); });
    if (served.empty()) {
        return "";
    }
    const std::string rank = AnyOf(served, Globals.gRand);
    std::vector<std::string> ofRank;
    std::ranges::copy_if(cards, std::back_inserter(ofRank),
                         [&rank](std::string_view name) { return RankOf(name) == rank; });
    // `ofRank` has at least one entry, because a rank gets into `served` only when some card has
    // it. The front entry is the earliest of that rank in the order of `cards`.
    return takeFirst ? ofRank.front() : AnyOf(ofRank, Globals.gRand);
}

}  // namespace

std::string TrueCards::GetTrueCardImageName(std::string_view cardName, Options options) {
    const std::vector<Ref<Card>> candidates = Candidates(options);
    if (!myassert(!candidates.empty(), ExpectedAssertion::NoCardToFit)) {
        return CommonFunctions::GetRandomCardImgName();
    }
    // The card that it must fit is given, or it may fit any candidate: one rank for each.
    std::vector<std::string> fitted;
    // A given name leads to a single rank. Otherwise two uncovered eights and a jack ask for 9, 9
    // and queen, so the 9 is twice as likely.
    if (cardName.empty()) {
        std::ranges::transform(candidates, std::back_inserter(fitted), &Card::Name);
    } else {
        fitted.emplace_back(cardName);
    }
    std::vector<std::string> ranks;
    std::ranges::transform(fitted, std::back_inserter(ranks), RankAbove);
    const Names inSight = NamesInSight();
    if (std::string name = DealUnseenCard(ranks, inSight); !name.empty()) {
        return name;
    }
    // Every card that would fit has been in play already, so one of them shows again.
    if (std::string name = DealRepeatedCard(ranks, inSight); !name.empty()) {
        return name;
    }
    // `ranks` and `fitted` run in step, so one index serves both. Neither is empty here: there is
    // either the given name or at least one candidate.
    const auto chosen = static_cast<std::size_t>(Globals.gRand.Next(static_cast<int>(ranks.size())));
    if (!myassert(!ranks[chosen].empty(), Format("\"{0}\" has no rank", fitted[chosen]))) {
        return CommonFunctions::GetRandomCardImgName();
    }
    return WithUnusedSuit(ranks[chosen], candidates, options);
}

std::vector<Ref<Card>> TrueCards::Candidates(Options options) const {
    // The marks are taken as they stand, so `needSkipLockedCard` has no effect on this path.
    if (!options.needCheckByFlag) {
        return m_board.cards().GetUpperCards({.needLockedCards = !options.needSkipLockedCard, .needSwampCard = true});
    }
    std::vector<Ref<Card>> marked = m_board.cards().AllCards();
    std::erase_if(marked, [](Ref<Card> card) { return !card->m_upperCard; });
    return marked;
}

std::string TrueCards::DealUnseenCard(const std::vector<std::string>& ranks, const Names& inSight) {
    const auto unseen = [&inSight](std::string_view name) {
        return !inSight.contains(name) && !CommonFunctions::IsShown(name);
    };
    std::vector<std::string> undealt;
    // Cards of the shared deck must also pass `IsDealt`, while the thrown-away ones below need
    // only be unseen.
    std::ranges::copy_if(Globals.gDeck, std::back_inserter(undealt),
                         [&](std::string_view name) { return unseen(name) && !CommonFunctions::IsDealt(name); });
    std::vector<std::string> thrownAway;
    std::ranges::copy_if(Globals.gThrownAwayCards, std::back_inserter(thrownAway), unseen);

    // The shared deck is shuffled already.
    std::string name = Serve(ranks, undealt, true);
    if (name.empty()) {
        name = Serve(ranks, thrownAway, false);
    }
    if (!name.empty()) {
        CommonFunctions::RemoveFromDeck(name);
    }
    return name;
}

std::string TrueCards::DealRepeatedCard(const std::vector<std::string>& ranks, const Names& inSight) const {
    std::vector<std::string> ofRanks;
    // `Names` is a set, so each rank is spelled out once here. The weights are not lost, since
    // `Serve` still gets `ranks` with its repeats.
    for (const std::string& rank : Names(ranks.begin(), ranks.end())) {
        for (const std::string_view suit : kSuits) {
            if (std::string name = CardName(rank, suit); IsCardName(name)) {
                ofRanks.push_back(std::move(name));
            }
        }
    }
    // Rather one that lies nowhere in sight, else one that no face-up card of the table and not the open card shows.
    const Names faceUp = NamesFaceUp();
    for (const Names* showing : {&inSight, &faceUp}) {
        std::vector<std::string> hidden;
        std::ranges::copy_if(ofRanks, std::back_inserter(hidden),
                             [showing](const std::string& name) { return !showing->contains(name); });
        if (std::string name = Serve(ranks, hidden, false); !name.empty()) {
            CommonFunctions::RemoveFromDeck(name);
            return name;
        }
    }
    return "";
}

// Draws suits until one is accepted. The open card's name is refused before the attempt is
// counted, so even a forced attempt cannot return it when the option is set.
std::string TrueCards::WithUnusedSuit(std::string_view rank, const std::vector<Ref<Card>>& candidates,
                                      Options options) {
    const std::string openCard = options.needOtherThanOpenCard ? m_board.pile().GetOpenedCardName() : "";
    while (true) {
        std::string name = CardName(rank, AnyOf(kSuits, Globals.gRand));
        if (name == openCard) {
            continue;
        }
        // The counter lives on between calls, so the forced attempt can fall on the first try of a
        // call: at 9, the next gives (9 + 1) % 10 = 0 and the name is taken as it is. This also
        // ends the loop when the candidates show every suit of the rank.
        m_tryForceCardNameCount = (m_tryForceCardNameCount + 1) % kMaxAttempts;
        if (m_tryForceCardNameCount == 0 ||
            std::ranges::none_of(candidates, [&](Ref<Card> card) { return card->Name() == name; })) {
            return name;
        }
    }
}

// Table cards count whichever side is up, which makes this wider than `NamesFaceUp`: a name that
// only a face-down card carries is in sight here and not there.
TrueCards::Names TrueCards::NamesInSight() const {
    Names names(m_board.deck().Names().begin(), m_board.deck().Names().end());
    names.insert(m_board.pile().Names().begin(), m_board.pile().Names().end());
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        names.insert(card->Name());
    }
    return names;
}

TrueCards::Names TrueCards::NamesFaceUp() const {
    Names names{m_board.pile().GetOpenedCardName()};
    for (const Ref<Card> card : m_board.cards().AllCards()) {
        // A card that is still turning counts as face up, since its name is about to show.
        if (card->m_opened || card->IsOpening()) {
            names.insert(card->Name());
        }
    }
    return names;
}

std::string TrueCards::GetTrueCardNameToOpen() {
    const std::string target = m_board.pile().NameToFit();
    return target.empty() ? "" : GetTrueCardImageName(target);
}

std::string TrueCards::SetTrueDeckCardForTutor() {
    const LevelId& level = m_board.level();
    // The comparison is strict: on turn 11 the tutorial is due while the flag holds 10 or less,
    // and no longer at 11. A stored result for the hand also rules it out.
    const bool tutorialIsDue = level.m_handId == 1 && Profile().GetIntFlagByName("last_tutor_turn") < level.m_turnId &&
                               Profile().GetLevelResult(level.m_turnId, level.m_handId) == 0;
    if (!tutorialIsDue) {
        return "";
    }
    if (level.m_turnId == 1) {
        // This opening card is fixed and does not depend on the table.
        return "7_clubs";
    }
    const auto* lesson = std::ranges::find(kFeedingLessons, level.m_turnId, &FeedingLesson::turnId);
    if (lesson == std::end(kFeedingLessons)) {
        return "";
    }
    const Lockers lockers = m_board.obstacles().GetLockersByType(lesson->type);
    // The card returned is one rank above the locked one, so a locked 6 asks for a 7. If the level
    // has too few obstacles of the kind, such as two BLOOM where the third is wanted, the bound
    // check gives "" instead of reading past the end.
    return lesson->index < lockers.size() ? GetTrueCardImageName(lockers[lesson->index]->LockedCard()->Name()) : "";
}

bool TrueCards::CheckAvalibleCardInDeck(std::string_view cardName) const {
    // Face-down cards and cards in flight are passed over; with no others left the answer is
    // false.
    return std::ranges::any_of(
        m_board.cards().GetUpperCards({.needSwampCard = true, .needSkipOnOpen = true}),
        [cardName](Ref<Card> card) { return card->m_opened && !card->m_onFly && CardsFit(card->Name(), cardName); });
}
