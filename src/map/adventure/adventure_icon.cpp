#include "core/core.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_dialog.h"
#include "map/feature_icon.h"

/// The running adventure on the map: it shows the time left, or that it is up.
class AdventureIcon final : public FeatureIcon {
    std::optional<double> TimeLeft() const override {
        const Adventure& adventure = *App().m_adventure;
        return adventure.HasRecord() ? std::optional(adventure.GetTimeActivAdventure()) : std::nullopt;
    }

    void Open() override { AdventureDialog::Open(*CurrentBoard()); }
    DialogTypes OwnDialog() const override { return DialogTypes::ADVENURE_DIALOG; }
};

REGISTER_COMPONENT(AdventureIcon);
