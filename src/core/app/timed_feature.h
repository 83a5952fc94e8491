#pragma once

#include "engine/prelude.h"

#include <string_view>

/// Something that runs on real time, also while the game is closed: the golem competition, the double-coins offer, the
/// roulette and the adventure. `GameApp` owns them and drives them in that order.
class TimedFeature {
public:
    virtual ~TimedFeature() = default;

    /// Sees the root of the stored profile while it loads, for the attributes that `OnProfileSaving` added.
    virtual void OnProfileLoading(const XmlElement& /*root*/) {}
    /// Runs once the profile has loaded, before the time away: restores the running record from its flag. A new one
    /// waits until that time has been counted, so that it is not charged it.
    virtual void OnProfileLoaded() = 0;
    /// Gets each frame's time, and the time away, which at start-up is negative if the clock went back.
    virtual void OnTimePassed(double seconds) = 0;
    /// The game is losing focus or quitting, so the save that follows may be the last.
    virtual void OnPlayerLeaving() {}
    /// Runs before each write: puts the running record into its flag, and may add attributes to the root.
    virtual void OnProfileSaving(XmlElement& root) = 0;

    virtual bool HasRecord() const = 0;

    Ref<Node> m_icon;  // on the map
};

/// The seconds in a feature's saved record; 0, after an assertion that names the feature, when they don't read.
double ParseSavedTime(std::string_view text, std::string_view feature);
