#pragma once

#include "engine/prelude.h"

/// The double-coins offer on the map: it counts the time down, and leads to the coin store.
class XCoinsIcon final : public Component {
public:
    /// From now on it takes taps.
    void Init();
    /// Fades out and goes.
    void DestroyIcon();

private:
    void Load(const Properties& properties) override;
    void Update() override;

    void OnClick();
    void ClickVisual();

    Ref<Text> m_timeLabe;
};
