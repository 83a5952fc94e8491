#pragma once

#include "engine/prelude.h"

#include <string_view>

class StoreDialog;

enum class StoreItemType { HEARTS, STAMINA, COINS, WILD };

/// One thing on sale, a direct child of a `StoreDialog`. Its template says what it is, how many and for how much; a
/// coin pack takes its price, and the coins it really pays, from the table of packs.
class StoreItem final : public Component {
public:
    /// Closes the store; when coins are short, only until the coin store has been closed.
    void BuyItem();

private:
    void Load(const Properties& properties) override;
    void Start() override;
    void Update() override;

    Ref<StoreDialog> Store() const;
    void InitBuyButton();
    void ShowPackPrice();
    void ShowPrice(std::string_view price);
    void ShowCount(int count);
    void StartDoubleCoinsAnimation();

    void BuyCoinPack();
    void GiveGoods() const;

    StoreItemType m_type = StoreItemType::HEARTS;
    int m_count = 0;
    int m_price = 0;  // in coins
    int m_coinsItemIdx = 0;

    Ref<Text> m_labelCount;
    Ref<Button> m_buttonBuy;
    Ref<Node> m_icon;  // the badge lands on its pivot
    Ref<Node> m_x2;
    Ref<Node> m_bestValue;
    Ref<Node> m_mostPopular;

    bool m_needWaitingCoinsInfo = false;
    int m_updateCnt = 0;
};
