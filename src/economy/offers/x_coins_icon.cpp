#include "economy/offers/x_coins_icon.h"

#include "core/core.h"
#include "economy/offers/x_coins.h"

REGISTER_COMPONENT(XCoinsIcon);

namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kDipTime = 0.1f;
constexpr Vec2 kDip{-0.1f, -0.1f};

}  // namespace

void XCoinsIcon::Load(const Properties& properties) {
    properties.Read("time", m_timeLabe);
}

void XCoinsIcon::Init() {
    CommonFunctions::WireButton(node()->Get<Button>(), [this] { OnClick(); });
}

void XCoinsIcon::Update() {
    if (const std::optional<XCoinsInfo>& offer = App().m_xCoins->Info()) {
        m_timeLabe->SetText(CommonFunctions::GetTimeHoursAndMinutes(static_cast<int>(offer->m_activTime)));
    }
}

void XCoinsIcon::OnClick() {
    if (CurrentBoard()->m_hudOnFade) {
        return;
    }
    PlaySound(kButtonClickSound);
    ClickVisual();
    CurrentBoard()->StartStoreDialog("StoreCoinsDialog");
}

void XCoinsIcon::ClickVisual() {
    CommonFunctions::BlinkSceneObject(node(), node()->Scale(), kDip, kDipTime, 0, false);
}

void XCoinsIcon::DestroyIcon() {
    Tween::CancelAllOf(node());  // it may still be fading in
    node()->SetInteractable(false);
    Tween::Alpha(node(), 0, kFadeTime).OnComplete([icon = node()] { icon->Destroy(); });
}
