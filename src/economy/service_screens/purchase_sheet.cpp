/*
 * Fills the sheet once, in `Awake`, from the product that the service screen holds, and sends the
 * player's answer back through `Close`. The price comes from the product itself, the picture and
 * name from the coin pack with the same id. It changes no coins here.
 */
#include "core/core.h"
#include "economy/store/store_functions.h"
#include "platform/device.h"
#include "platform/service_screen.h"

/// The local shop's page: it names the pack and its price, says that nothing is charged, and asks yes or no.
class PurchaseSheet final : public Component {
    static constexpr int kPackNameTextId = 5621;

    void Load(const Properties& properties) override {
        properties.Read("picture", m_picture);
        properties.Read("name", m_name);
        properties.Read("price", m_price);
        properties.Read("confirm", m_confirm);
        properties.Read("cancel", m_cancel);
    }

    void Awake() override {
        // The screen must hold a purchase sheet when this wakes; `ServiceScreenHost` chooses this
        // page only after finding one.
        ShowProduct(engine::Device().serviceScreen.Get<platform::ServiceScreen::PurchaseSheet>()->product);
        WireAnswer(m_confirm, true);
        WireAnswer(m_cancel, false);
    }

    void ShowProduct(const platform::Product& product) {
        m_price->SetText(product.localizedPriceString);
        // For an id without a pack the price is still shown, and the picture and name stay as the
        // template has them.
        if (const StoreOffersInfo* pack = CommonFunctions::GetRealPurchaseBySKU(product.id)) {
            m_picture->SetSprite(Sprite::Load(Format("store/coins_{0}", pack->m_idx)));
            m_name->SetText(Format(GameText(kPackNameTextId), pack->m_coins));
        }
    }

    // The answer is captured by value, because the click comes long after this function has
    // returned.
    static void WireAnswer(Ref<Button> button, bool confirmed) {
        CommonFunctions::WireButton(button, [confirmed] {
            PlaySound(kButtonClickSound);
            engine::Device().serviceScreen.Close(confirmed);
        });
    }

    Ref<Image> m_picture;
    Ref<Text> m_name;
    Ref<Text> m_price;
    Ref<Button> m_confirm;
    Ref<Button> m_cancel;
};

REGISTER_COMPONENT(PurchaseSheet);
