#pragma once

#include "engine/prelude.h"

#include <functional>

class Dialog;

/// The cheats on either side of the options dialog. Outside a debug build it hides itself and wires nothing.
class CheatPanel final : public Component {
private:
    void Load(const Properties& properties) override;
    void Awake() override { InitCheatButtonContainer(); }

    void InitCheatButtonContainer();
    void InitTurnPicker();
    /// The button closes the dialog, and then acts.
    void WireCheat(Ref<Button> button, std::function<void()> cheat);

    Ref<Dialog> m_dialog;
    Ref<Button> m_cheatMode;
    Ref<Button> m_disableCoolDown;
    Ref<Button> m_passCurentHand;
    Ref<Button> m_passTurn;
    Ref<Button> m_runTestFinal;
    Ref<Button> m_buyCoins;
    Ref<Button> m_passAllTurns;
    Ref<Button> m_unlockTurnButton;
    std::vector<Ref<Button>> m_turnSteps;  // each adds the number on its label
    Ref<Text> m_unlockToTurn;
    Ref<Text> m_turnLabel;
    Ref<Text> m_handLabel;
};
