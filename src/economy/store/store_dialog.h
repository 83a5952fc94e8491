#pragma once

#include "core/dialogs/dialog.h"

/// Any of the four stores: coins, hearts, stamina or wild cards. What it sells is in its template, as `StoreItem`s on
/// its direct children. `BaseBoard::StartStoreDialog` opens one.
class StoreDialog final : public Dialog {
public:
    void Init();

    float m_delayForItem = 0;  // when the next coin pack's doubling starts

private:
    void Load(const Properties& properties) override;
    void Awake() override;

    void InitButtons();
    void ButtonPress();

    Ref<Button> m_closeButton;
};
