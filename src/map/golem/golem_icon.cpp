#include "core/core.h"
#include "map/feature_icon.h"
#include "map/golem/golem.h"

/// The running competition on the map: it shows the time left, or that it is up.
class GolemIcon final : public FeatureIcon {
    std::optional<double> TimeLeft() const override {
        const Golem& golem = *App().m_golem;
        return golem.HasRecord() ? std::optional(golem.GetTimeActivGolem()) : std::nullopt;
    }

    void Open() override { CurrentBoard()->StartSelectLevelDialog(0, true, 0.1f, true, false); }
    DialogTypes OwnDialog() const override { return DialogTypes::GOLEM_DIALOG; }
};

REGISTER_COMPONENT(GolemIcon);
