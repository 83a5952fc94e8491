#pragma once

#include "core/dialogs/dialog.h"

/// The strip that asks the player to choose a tool's target. It keeps clear of the table, and only the choice closes
/// it.
class SaltInfoDialog final : public Dialog {
public:
    void Init(int txtId);

private:
    void Awake() override;
};
