/*
 * Shows one article in a store and sells it. `Start` fills in the count, price, marks and any coin
 * offer's badge, and `Update` looks for a coin pack's row again while it is missing. `BuyItem`
 * then splits in two: hearts, stamina and wild cards are paid for in coins and handed over on the
 * spot, while coin packs go to `Purchaser`, which credits them after the shop's answer.
 */
#include "economy/store/store_item.h"

#include "core/core.h"
#include "economy/offers/x_coins.h"
#include "economy/store/purchaser.h"
#include "economy/store/store_dialog.h"
#include "economy/store/store_functions.h"
#include "table/game_board.h"
#include "table/wild/wild_row.h"

REGISTER_COMPONENT(StoreItem);

using namespace CommonFunctions;

namespace {

constexpr int kCoinsTextId = 42;
constexpr int kBestValueTextId = 3100;
constexpr int kMostPopularTextId = 3101;
constexpr int kFramesBetweenLookups = 50;

constexpr Vec2 kBadgeRunUp{-400, -150};
constexpr int kBadgeArc = 150;
constexpr float kBadgeFlightTime = 0.6f;
constexpr float kCountUpTime = 1.5f;

void LabelMark(Ref<Node> mark, int textId) {
    // Both the mark and its label may be missing from the template; then nothing is written.
    if (const Ref<Text> label = mark ? mark->Get<Text>("label") : nullptr) {
        SetLabelText(label, textId);
    }
}

}  // namespace

void StoreItem::Load(const Properties& properties) {
    // The names stand in the order of the `StoreItemType` values, so the two lists have to change
    // together.
    properties.Read("type", m_type, {"hearts", "stamina", "coins", "wild"});
    properties.Read("count", m_count);
    properties.Read("price", m_price);
    properties.Read("pack", m_coinsItemIdx);
    properties.Read("count-label", m_labelCount);
    properties.Read("buy", m_buttonBuy);
    properties.Read("icon", m_icon);
    properties.Read("x2", m_x2);
    properties.Read("best-value", m_bestValue);
    properties.Read("most-popular", m_mostPopular);
}

Ref<StoreDialog> StoreItem::Store() const {
    return node()->Parent()->Get<StoreDialog>();
}

// Showing

void StoreItem::Start() {
    ShowCount(m_count);
    InitBuyButton();
    if (m_type == StoreItemType::COINS) {
        StartDoubleCoinsAnimation();
    }
    LabelMark(m_bestValue, kBestValueTextId);
    LabelMark(m_mostPopular, kMostPopularTextId);
}

void StoreItem::Update() {
    // The counter runs only while the row is missing, so the lookup comes on every 50th such
    // frame.
    if (m_needWaitingCoinsInfo && ++m_updateCnt % kFramesBetweenLookups == 0) {
        ShowPackPrice();
    }
}

void StoreItem::InitBuyButton() {
    if (!myassert(bool(m_buttonBuy))) {
        return;
    }
    WireButton(m_buttonBuy, [this] { BuyItem(); });
    if (m_type == StoreItemType::COINS) {
        ShowPackPrice();
    } else {
        ShowPrice(Format("{0} {1}", m_price, GameText(kCoinsTextId)));
    }
}

void StoreItem::ShowPackPrice() {
    const StoreOffersInfo* pack = GetStoreCoinsInfo(m_coinsItemIdx);
    // A missing row leaves the price empty and makes `Update` try again; the first row found ends
    // that.
    m_needWaitingCoinsInfo = pack == nullptr;
    ShowPrice(pack ? pack->m_price : "");
}

void StoreItem::ShowPrice(std::string_view price) {
    SetButtonTextLabel(m_buttonBuy, engine::ToLower(price));
}

void StoreItem::ShowCount(int count) {
    if (myassert(bool(m_labelCount))) {
        m_labelCount->SetText(ToString(count));
    }
}

void StoreItem::StartDoubleCoinsAnimation() {
    const XCoins& offer = *App().m_xCoins;
    if (!offer.HasRecord() || offer.Info()->m_name == "x1") {
        return;
    }
    // The badge begins hidden, away from its place in the template, and flies from there to the
    // icon.
    const Vec2 start = m_x2->LocalPosition() + kBadgeRunUp;
    m_x2->SetLocalPosition(start);
    m_x2->SetAlpha(0);
    m_x2->SetActive(true);

    // The items share the dialog's delay, so the badges go one after another: the first starts at
    // 0 seconds, the second at 0.6 and the third at 1.2.
    const float delay = Store()->m_delayForItem;
    Store()->m_delayForItem += kBadgeFlightTime;
    Tween::Alpha(m_x2, 1, kBadgeFlightTime).Delay(delay);
    Tween::MoveLocal(m_x2, CalcBezierPath(start, m_icon->LocalPosition(), kBadgeArc, 1), kBadgeFlightTime)
        .Delay(delay)
        .Ease(Ease::InCubic)
        .OnComplete([this, total = m_count * offer.Multiplier()] {
            PlaySound("coin");
            Tween::Value(this, static_cast<float>(m_count), static_cast<float>(total), kCountUpTime,
                         [this](float count) { ShowCount(static_cast<int>(count)); });
        });
}

// Buying

void StoreItem::BuyItem() {
    PlaySound(kButtonClickSound);
    if (m_type == StoreItemType::COINS) {
        BuyCoinPack();
        return;
    }
    // Kept in a variable because the payment changes the balance; asking again for `HideDialog`
    // could give another answer.
    const bool affordable = Profile().IsHaveCoins(m_price);
    if (affordable) {
        Profile().ChangeCoinsCount(-m_price, true);
        GiveGoods();
        PlaySound("purchase");
    }
    Store()->HideDialog({.needRemove = affordable});
}

void StoreItem::BuyCoinPack() {
    const StoreOffersInfo* pack = GetStoreCoinsInfo(m_coinsItemIdx);
    if (!pack) {
        return;
    }
    // The pack pays its own coins, so only the surplus is promised: 500 coins at a multiplier of 3
    // give 1000 extra. A multiplier of 1 gives 0, which makes `Purchaser` drop an older promise.
    App().m_purchaser->BuyConsumable(pack->m_sku, pack->m_coins * (App().m_xCoins->Multiplier() - 1));
    // Until the shop has answered no purchase can start, so the store stays open.
    if (Globals.gRealPurchasesWasInitialized) {
        Store()->HideDialog();
    }
}

void StoreItem::GiveGoods() const {
    switch (m_type) {
    case StoreItemType::HEARTS:
        Profile().IncHeartsCount(m_count, true);
        break;
    case StoreItemType::STAMINA:
        Profile().ChangeStaminaCount(static_cast<float>(m_count), true, true);
        break;
    case StoreItemType::WILD:
        GameBoard::Current()->wildRow().CreateNewWildCard(m_count);
        break;
    // Not reached from `BuyItem`, which sends coin packs to the shop before this.
    case StoreItemType::COINS:
        break;
    }
}
