#pragma once

#include "engine/prelude.h"

class MapBoard;

/// The running competition's button on the map. It shows the time left, or that it is up, and opens the golem's dialog.
class GolemIcon final : public Component {
public:
    /// Makes it take taps.
    void Init();
    /// Fades it out for good.
    void DestroyIcon();

private:
    void Load(const Properties& properties) override;
    void Awake() override;
    void Update() override;

    void ShowTimeOut(bool timeOut);
    void OnClick();

    Ref<Text> m_timeLabe;
    Ref<Node> m_timeOutObj;
    bool m_timeOut = false;
};

/// Starts a competition if one is due, and puts the icon of the running one on the map.
void CheckNeedCreateGolemIcon(MapBoard& map);
