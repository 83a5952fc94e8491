#include "core/core.h"
#include "economy/offers/starter_kit_button.h"
#include "table/game_board.h"
#include "table/play/deck_top_ups.h"

using namespace CommonFunctions;

/// Sells a boost for the level in progress: deck cards, wild cards, full stamina and rested companions.
class StarterKitDialog final : public Dialog {
    // The texts spell these out.
    static constexpr int kDeckCards = 3;
    static constexpr int kWildCards = 2;

    static constexpr int kHeaderTextId = 835;
    static constexpr int kBuyTextId = 836;
    static constexpr int kCardsTextId = 2250;
    static constexpr int kWildCardsTextId = 2251;
    static constexpr int kStaminaTextId = 2252;
    static constexpr int kCooldownTextId = 2253;

    void Load(const Properties& properties) override {
        Dialog::Load(properties);
        properties.Read("cards", m_cardsLabel);
        properties.Read("wild-cards", m_wildCardsLabel);
        properties.Read("stamina", m_staminaLabel);
        properties.Read("cooldown", m_cooldownLabel);
        properties.Read("price", m_priceLabel);
        properties.Read("buy", m_buyButton);
        properties.Read("close", m_closeButton);
    }

    void Awake() override { m_dialogType = DialogTypes::STARTER_KIT; }

    void Start() override {
        InitHeaderText(kHeaderTextId, true);
        SetLabelText(m_cardsLabel, kCardsTextId);
        SetLabelText(m_wildCardsLabel, kWildCardsTextId);
        SetLabelText(m_staminaLabel, kStaminaTextId);
        SetLabelText(m_cooldownLabel, kCooldownTextId);
        m_priceLabel->SetText(ToString(m_pricePurchases));
        InitButton();
    }

    void InitButton() {
        SetButtonTextLabel(m_buyButton, kBuyTextId);
        WireButton(m_buyButton, [this] { Buy(); });
        WireButton(m_closeButton, [this] {
            PlaySound(kButtonClickSound);
            HideDialog();
        });
    }

    void Buy() {
        PlaySound(kButtonClickSound);
        const bool affordable = Profile().IsHaveCoins(m_pricePurchases);
        if (affordable) {
            const Ref<GameBoard> board = GameBoard::Current();
            Profile().ChangeCoinsCount(-m_pricePurchases, true);
            PlaySound("purchase");
            board->topUps().ApplyStarterKit(kDeckCards, kWildCards);
            board->starterKit()->Hide();
        }
        HideDialog({.needRemove = affordable});
    }

    int m_pricePurchases = 30;
    Ref<Text> m_cardsLabel;
    Ref<Text> m_wildCardsLabel;
    Ref<Text> m_staminaLabel;
    Ref<Text> m_cooldownLabel;
    Ref<Text> m_priceLabel;
    Ref<Button> m_buyButton;
    Ref<Button> m_closeButton;
};

REGISTER_COMPONENT(StarterKitDialog);
