#pragma once

#include "platform/purchases.h"

#include <functional>
#include <utility>
#include <variant>

namespace platform {

/// The page that a service holds up in front of the game, if any.
///
/// Our own shop and advert networks have no window to draw in. They say here what they want shown, and the game shows
/// it, keeps the pointer away from all else meanwhile, and passes the player's answer back. Services that bring their
/// own windows never open a page.
class ServiceScreen {
public:
    struct PurchaseSheet {
        Product product;
    };
    struct HouseAdvert {
        int campaign = 0;  // counts up with each advert, so that they take turns
        int secondsLeft = 0;
    };
    using Page = std::variant<std::monostate, PurchaseSheet, HouseAdvert>;

    bool IsOpen() const { return !std::holds_alternative<std::monostate>(m_page); }
    /// Tells one opening from the next; 0 while nothing is open.
    int OpeningId() const { return IsOpen() ? m_openings : 0; }
    /// Null unless a page of that kind is open.
    template <class Kind>
    Kind* Get() {
        return std::get_if<Kind>(&m_page);
    }

    /// For the services. A page that is still open is declined first.
    void Open(Page page, std::function<void(bool confirmed)> onClose) {
        Close(false);
        m_page = std::move(page);
        m_onClose = std::move(onClose);
        ++m_openings;
    }

    /// The player's answer. Harmless when nothing is open.
    void Close(bool confirmed) {
        m_page = {};
        if (const auto onClose = std::exchange(m_onClose, nullptr))
            onClose(confirmed);
    }

private:
    Page m_page;
    std::function<void(bool)> m_onClose;
    int m_openings = 0;
};

}  // namespace platform
