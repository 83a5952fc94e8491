/*
 * Works out ranks, fits and wild cards from the text of card names, and keeps the shared deck and
 * the records of a deal in `Globals`. A drawn name leaves the front of the deck and is noted as
 * dealt; later it may be noted as shown or thrown away. The functions here keep a shown card off
 * the thrown-away list, and list a name there at most once.
 */
#include "table/cards/card_names.h"

#include "core/common/math_functions.h"
#include "core/globals.h"

#include <algorithm>

namespace {

/// From 0 for the two; -1 for anything that is no rank.
int RankIndex(std::string_view rank) {
    const auto found = std::ranges::find(kRanks, rank);
    return found == kRanks.end() ? -1 : static_cast<int>(found - kRanks.begin());
}

// The joker gives 13, "7_wild" and a bare "7" give 5, and a plain card such as "7_clubs" gives -1.
int WildOrder(std::string_view name) {
    if (name == kJoker) {
        return kRankCount;
    }
    return RankIndex(engine::Contains(name, "_wild") ? RankOf(name) : name);
}

/// The card is in play now, so it is no longer among those thrown away.
void NoteDealt(std::string_view name) {
    std::erase(Globals.gThrownAwayCards, name);
    Globals.gDealtCards.emplace(name);
}

/// One of the 52, not a wild card.
bool IsPackCard(std::string_view name) {
    return IsCardName(name) && name != kJoker && name != WildCardName(name);
}

}  // namespace

std::string_view RankOf(std::string_view cardName) {
    // Without an underscore the whole text is the rank, so "joker" stays "joker".
    return cardName.substr(0, cardName.find('_'));
}

std::string_view NextRank(std::string_view rank) {
    const int index = RankIndex(rank);
    return index < 0 ? "" : kRanks[(index + 1) % kRankCount];
}

std::string CardName(std::string_view rank, std::string_view suit) {
    return Format("{0}_{1}", rank, suit);
}

std::string WildCardName(std::string_view cardName) {
    return CardName(RankOf(cardName), "wild");
}

bool IsCardName(std::string_view name) {
    const std::string_view rank = RankOf(name);
    // Compares with the whole rebuilt name, so "7_clubs_x" fails although its rank is good.
    const auto isOfSuit = [&](std::string_view suit) { return name == CardName(rank, suit); };
    const bool hasRank = std::ranges::find(kRanks, rank) != kRanks.end();
    return name == kJoker || (hasRank && (name == WildCardName(name) || std::ranges::any_of(kSuits, isOfSuit)));
}

bool CardsFit(std::string_view cardName1, std::string_view cardName2) {
    return CommonFunctions::MatchCardsName(RankOf(cardName1), RankOf(cardName2));
}

namespace CommonFunctions {

void GenerateDeck() {
    std::vector<std::string> names;
    for (const std::string_view suit : kSuits) {
        for (const std::string_view rank : kRanks) {
            names.push_back(CardName(rank, suit));
        }
    }
    Globals.gDeck = ShuffleList(names);
}

void StartDeal() {
    GenerateDeck();
    Globals.gDealtCards.clear();
    Globals.gThrownAwayCards.clear();
    Globals.gShownCards.clear();
}

std::string GetRandomCardImgName(std::string_view skipCardName) {
    // A skipped name leaves the deck too. The loop still ends, because a fresh deck has 48 names
    // outside the skipped rank. An empty `skipCardName` skips nothing.
    while (true) {
        if (Globals.gDeck.empty()) {
            GenerateDeck();
        }
        std::string name = std::move(Globals.gDeck.front());
        Globals.gDeck.erase(Globals.gDeck.begin());
        if (RankOf(name) != RankOf(skipCardName)) {
            NoteDealt(name);
            return name;
        }
        // A fresh deck holds the cards that were in play before it, and those have been seen.
        if (!IsDealt(name)) {
            ThrowAway(name);
        }
    }
}

void RemoveFromDeck(std::string_view imgName) {
    if (const auto found = std::ranges::find(Globals.gDeck, imgName); found != Globals.gDeck.end()) {
        Globals.gDeck.erase(found);
    }
    // Runs even when the deck lacks the name, since the card may be on the thrown-away list.
    NoteDealt(imgName);
}

bool IsDealt(std::string_view imgName) {
    return Globals.gDealtCards.contains(imgName);
}

void ThrowAway(std::string_view imgName) {
    if (IsPackCard(imgName) && !IsShown(imgName) && std::ranges::count(Globals.gThrownAwayCards, imgName) == 0) {
        Globals.gThrownAwayCards.emplace_back(imgName);
    }
}

void NoteShown(std::string_view imgName) {
    // Only the first showing has to clear the list; from then on `ThrowAway` refuses the name.
    if (IsPackCard(imgName) && Globals.gShownCards.emplace(imgName).second) {
        std::erase(Globals.gThrownAwayCards, imgName);
    }
}

bool IsShown(std::string_view imgName) {
    return Globals.gShownCards.contains(imgName);
}

// Expects bare ranks. A whole name such as "7_clubs" has no next rank, so callers with whole names
// go through `CardsFit`.
bool MatchCardsName(std::string_view cardName1, std::string_view cardName2) {
    if (Globals.gCheatMode || engine::Contains(cardName1, kJoker) || engine::Contains(cardName2, kJoker)) {
        return true;
    }
    // `NextRank` gives "" for what is no rank, so without this test two empty names would fit.
    if (cardName1.empty() || cardName2.empty()) {
        return false;
    }
    // Asks in both directions: "king" and "ace" fit either way round, while two sevens do not.
    return NextRank(cardName1) == cardName2 || NextRank(cardName2) == cardName1;
}

int SortingCard(std::string_view x, std::string_view y) {
    // For the joker and "7_wild" this is 5 - 13 = -8, clamped to -1, so the joker comes first.
    return std::clamp(WildOrder(y) - WildOrder(x), -1, 1);
}

int GetCountWildCard() {
    // The upper bound is left out.
    return engine::EngineRandom().Range(1, 3);
}

float GetProbabilityCreateWildCard() {
    return 10;
}

}  // namespace CommonFunctions
