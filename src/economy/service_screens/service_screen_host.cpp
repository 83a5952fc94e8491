#include "core/core.h"
#include "platform/device.h"
#include "platform/service_screen.h"

using platform::ServiceScreen;

/// Shows the page that the local shop or advert network holds up, above everything else, for as long as it is open. It
/// sits on the application object. The pages are no dialogs: the game knows as little of them as of a real shop's.
class ServiceScreenHost final : public Component {
    void Update() override {
        ServiceScreen& screen = engine::Device().serviceScreen;
        if (screen.OpeningId() == m_shownOpening) {
            return;
        }
        m_shownOpening = screen.OpeningId();
        CommonFunctions::SetDefaultCursor();
        if (m_page) {
            m_page->Destroy();
        }
        if (screen.IsOpen()) {
            const bool isSheet = screen.Get<ServiceScreen::PurchaseSheet>() != nullptr;
            m_page = Instantiate(isSheet ? "services/PurchaseSheet" : "services/HouseAdvert", node());
            m_page->SetScale(Globals.gNoneWideScaleCoeff);
            m_page->SetSize(Screen::Size() / Globals.gNoneWideScaleCoeff);
        }
    }

    Ref<Node> m_page;
    int m_shownOpening = 0;
};

REGISTER_COMPONENT(ServiceScreenHost);
