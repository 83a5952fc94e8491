#pragma once

#include "engine/prelude.h"

class Dialog;

/// The golem's portrait in its dialog. While it is chained a tap tells how to free it; after that a light sweeps over
/// it, and a tap starts the fight.
class GolemLocIcon final : public Component {
public:
    /// `frame` is the dialog's frame round the portrait, which answers a press along with it.
    void Init(Ref<Dialog> dialog, Ref<Node> frame);
    void Unlock();

private:
    void Load(const Properties& properties) override;

    void StartBlink();
    void OnClick();
    void ClickVisual();
    void StartFight();

    Ref<Dialog> m_dialog;
    Ref<Node> m_farme;
    Ref<Node> m_blinkObj;
    bool m_isGolemUnloc = false;
    bool m_onBlink = false;
};
