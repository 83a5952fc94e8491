#pragma once

#include "core/dialogs/dialog.h"

/// A figure with something to say. Once it has come to rest, a press anywhere closes it.
class InfoDialog final : public Dialog {
public:
    void Init(int infoTxtId);

private:
    void Start() override;
    void Update() override;

    void InitInfoLabels(int txtId);
    void UpdateTapToContinue();
    void UpdateMouseClick();

    Ref<Node> m_continueLabel;
    Tween m_blink;
};
