#include "core/core.h"
#include "economy/roulette/roulette.h"
#include "economy/roulette/roulette_dialog.h"
#include "map/feature_icon.h"

/// The prize wheel on the map: it shows the wait for the free spin, or that the spin is free.
class RouletteIcon final : public FeatureIcon {
    std::optional<double> TimeLeft() const override { return App().m_roulette->GetTimeRoulette(); }

    std::string TimeText(double seconds) const override {
        return seconds > 0 ? FeatureIcon::TimeText(seconds) : GameText(RouletteDialog::kFreeTextId);
    }

    void Open() override { RouletteDialog::Open(*CurrentBoard()); }
    DialogTypes OwnDialog() const override { return DialogTypes::ROULETTE_DIALOG; }
};

REGISTER_COMPONENT(RouletteIcon);
