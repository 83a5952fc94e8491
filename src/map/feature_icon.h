#pragma once

#include "core/dialogs/dialog_types.h"
#include "engine/prelude.h"

#include <optional>
#include <string>

/// A timed feature's button on the map: it shows the countdown, notices when that runs out, and opens the feature.
///
/// `MapBoard::CreateFeatureIcon` makes it, from a template built on "map/feature_icon".
class FeatureIcon : public Component {
public:
    /// From now on it takes taps.
    void Init();
    /// Fades it out for good.
    void DestroyIcon();

protected:
    /// The seconds that the player should see; none while the feature has no record.
    virtual std::optional<double> TimeLeft() const = 0;
    virtual void Open() = 0;
    /// The dialog that is refreshed, if it is open, when the countdown runs out.
    virtual DialogTypes OwnDialog() const { return DialogTypes::NO_DIALOG; }
    virtual std::string TimeText(double seconds) const;

private:
    /// Reads `time`, the label, and `time-out`, a picture that shows once the countdown has run out.
    void Load(const Properties& properties) override;
    void Update() override;

    void CheckLeftTime(double seconds);
    void CheckNeedUpdateOpenDialog() const;
    void OnClick();

    Ref<Text> m_timeLabe;
    Ref<Node> m_timeOutObj;
    bool m_timeOut = false;
};
