/*
 * Prices the stars that a lock still wants, and either sells them or finds a level to replay. Init
 * takes the turn and the missing count from the icon once, and the buttons work from those copies.
 * A purchase doesn't touch the icon: it records the unlock and asks for the avatar's walk, and the
 * lock opens on arrival.
 */
#include "map/chapters/unlock_this_level.h"

#include "core/core.h"
#include "map/chapters/map_avatar.h"
#include "map/chapters/turn_icon.h"
#include "map/levels/select_level_dialog.h"
#include "map/map_board.h"

#include <algorithm>

REGISTER_COMPONENT(UnlockThisLevel);

using namespace CommonFunctions;

namespace {

constexpr int kBuyTextId = 8;
constexpr int kSearchTextId = 85;
constexpr int kBodyTextId = 699;

constexpr int kLowestPrice = 100;
constexpr int kHighestPrice = 2000;
constexpr int kPricePerStar = 30;
constexpr int kRebate = 50;

constexpr float kSelectionDelay = 1;

}  // namespace

int UnlockThisLevel::PriceOfStars(int count) {
    // One star comes to 30 - 50 = -20 and is raised to 100, ten cost 250, and 70 come to 2050 and
    // are held at 2000. Zero is handled apart, or the clamp would charge 100 for nothing.
    return count <= 0 ? 0 : std::clamp(kPricePerStar * count - kRebate, kLowestPrice, kHighestPrice);
}

std::optional<TurnInfo> UnlockThisLevel::FindLevelToImprove(int lockedTurnId) {
    std::optional<TurnInfo> weakest;
    for (int turn = 1; turn < lockedTurnId; ++turn) {
        for (int hand = 1; hand <= GetHandCountInTurn(turn); ++hand) {
            const int stars = Profile().GetLevelResult(turn, hand);
            // Results of 0 and 3 are passed over. The strict comparison keeps the earlier of two
            // equals: of 2, 1, 1 the second level wins.
            if ((stars == 1 || stars == 2) && (!weakest || stars < weakest->m_star)) {
                weakest = TurnInfo{turn, hand, stars};
            }
        }
    }
    return weakest;
}

void UnlockThisLevel::Load(const Properties& properties) {
    Dialog::Load(properties);
    properties.Read("close", m_closeButton);
    properties.Read("buy", m_buy);
    properties.Read("search", m_search);
    properties.Read("body", m_labelBody);
    properties.Read("count", m_labelCount);
}

void UnlockThisLevel::Awake() {
    m_dialogType = DialogTypes::UNLOCK_THIS_LEVEL;
    m_needCloseByClickOut = false;
}

void UnlockThisLevel::Init(Ref<TurnIcon> turnIcon) {
    m_turnId = turnIcon->ID();
    m_neededCountStars = turnIcon->MissingStars();
    m_neededPrice = PriceOfStars(m_neededCountStars);

    m_labelBody->SetText(Format(GameText(kBodyTextId), m_neededCountStars));
    m_labelCount->SetText(ToString(m_neededCountStars));
    SetButtonTextLabel(m_search, kSearchTextId);
    SetButtonTextLabel(m_buy, Format("{0} {1}", GameText(kBuyTextId), m_neededPrice));

    WireButton(m_closeButton, [this] { HideDialog(); });
    WireButton(m_search, [this] { Search(); });
    WireButton(m_buy, [this] { Buy(); });

    MapBoard::Current()->avatar().MoveAvatarToLastTurn();
}

void UnlockThisLevel::Buy() {
    if (!Profile().IsHaveCoins(m_neededPrice)) {
        HideDialog({.needRemove = false});  // until the coin store closes
        return;
    }
    // The coins and what they bought go into one save.
    Profile().ChangeCoinsCount(-m_neededPrice, true);
    Profile().ChangeCountBuyStars(m_neededCountStars);
    // With this record the arriving avatar goes on to open the lock and doesn't offer the stars
    // again.
    SetLastUnlockTurn(m_turnId);

    PlaySound("purchase");
    // The walk waits until no dialog is open, so it can be requested before this one is hidden.
    Globals.gNeedMoveAvatarToNextTurn = true;
    HideDialog();
}

void UnlockThisLevel::Search() {
    // If no level has 1 or 2 stars, the dialog simply stays open.
    if (const std::optional<TurnInfo> level = FindLevelToImprove(m_turnId)) {
        HideDialog();
        SelectLevelDialog::Open(*CurrentBoard(), level->m_turn, {.delay = kSelectionDelay});
    }
}
