#pragma once

namespace platform {

/// How the local shop and advert networks behave. Players get the defaults; tests and tools may change them at any
/// time, to see the game through a bad day.
struct ServiceConditions {
    enum class Shop {
        WORKING,
        UNAVAILABLE,  // it doesn't start, and if it has, it shows no sheet
        FAILING,      // it declines a confirmed purchase
    };
    enum class Adverts {
        WORKING,
        UNAVAILABLE,    // none is ready while this lasts
        FAILING,        // a load comes to nothing
        CLOSING_EARLY,  // an advert closes by itself before its end
    };

    Shop shop = Shop::WORKING;
    float deliverySeconds = 0.8F;  // from the player's confirmation

    Adverts adverts = Adverts::WORKING;
    float advertLoadSeconds = 1;
};

}  // namespace platform
