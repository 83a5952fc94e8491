#pragma once

#include <array>
#include <string>
#include <string_view>

/// Card names and the rules that work on them.
///
/// A name is a rank, an underscore and a suit: "7_clubs". A wild card is "7_wild", and "joker" fits anything. The same
/// text names the face's picture.

inline constexpr std::array<std::string_view, 13> kRanks = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                                            "9", "10", "jack", "queen", "king", "ace"};
inline constexpr int kRankCount = static_cast<int>(kRanks.size());
inline constexpr std::array<std::string_view, 4> kSuits = {"clubs", "diamonds", "hearts", "spades"};
inline constexpr std::string_view kJoker = "joker";

/// The text before the first underscore.
std::string_view RankOf(std::string_view cardName);
/// The next rank up, and "2" after "ace"; "" for anything that is no rank.
std::string_view NextRank(std::string_view rank);
std::string CardName(std::string_view rank, std::string_view suit);
/// The wild card of that card's rank.
std::string WildCardName(std::string_view cardName);
/// Whether such a card exists, wild or plain.
bool IsCardName(std::string_view name);
/// The rank rule, for whole names.
bool CardsFit(std::string_view cardName1, std::string_view cardName2);

namespace CommonFunctions {

/// Makes the shared deck 52 freshly shuffled names.
void GenerateDeck();
/// Starts a level's deal: a fresh shared deck, of which nothing has been dealt, shown or thrown away yet.
void StartDeal();
/// Deals the next name off the shared deck, throwing away unseen those of the rank of `skipCardName`. The deck is made
/// anew whenever it runs dry, and the deal goes on.
std::string GetRandomCardImgName(std::string_view skipCardName = "");
/// Deals that very card, out of the shared deck or from those thrown away, wherever it is.
void RemoveFromDeck(std::string_view imgName);
/// Whether this deal has had that card out, whether or not it is still in play.
bool IsDealt(std::string_view imgName);
/// A dealt card has left play without anyone seeing it, and so may be dealt again once no twin of it is in play. A card
/// once shown never is.
void ThrowAway(std::string_view imgName);
/// The player has seen that card's face, and remembers it for the rest of the deal.
void NoteShown(std::string_view imgName);
bool IsShown(std::string_view imgName);

/// The rank rule: two ranks fit when they are neighbours, with the ace next to both the two and the king.
bool MatchCardsName(std::string_view cardName1, std::string_view cardName2);

/// Orders wild cards from the joker down to the twos: -1 when `x` comes first, 1 when `y` does.
int SortingCard(std::string_view x, std::string_view y);
/// How many wild cards a level hides, when it hides any: 1 or 2.
int GetCountWildCard();
/// The chance of that, in percent.
float GetProbabilityCreateWildCard();

}  // namespace CommonFunctions
