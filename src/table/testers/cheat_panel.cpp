/*
 * Connects the debug buttons of the options dialog to the functions of cheats.h when the component
 * awakes. Cheat buttons go through WireCheat, while the turn picker wires its own. The picker has
 * no number field: the chosen turn lives in the text of its label, which the step buttons rewrite
 * and the go button reads.
 */
#include "table/testers/cheat_panel.h"

#include "core/core.h"
#include "table/testers/cheats.h"

#include <algorithm>

REGISTER_COMPONENT(CheatPanel);

using namespace CommonFunctions;

namespace {

// Text that is not a number counts as 0, so such a step label leaves the turn as it is.
int NumberOn(Ref<Text> label) {
    return engine::ParseInt(label->GetText()).value_or(0);
}

}  // namespace

void CheatPanel::Load(const Properties& properties) {
    properties.Read("dialog", m_dialog);
    properties.Read("cheat-mode", m_cheatMode);
    properties.Read("no-cooldown", m_disableCoolDown);
    properties.Read("pass-hand", m_passCurentHand);
    properties.Read("pass-turn", m_passTurn);
    properties.Read("final-test", m_runTestFinal);
    properties.Read("coins", m_buyCoins);
    properties.Read("pass-all", m_passAllTurns);
    properties.Read("go-to-turn", m_unlockTurnButton);
    properties.Read("steps", m_turnSteps);
    properties.Read("target-turn", m_unlockToTurn);
    properties.Read("turn-label", m_turnLabel);
    properties.Read("hand-label", m_handLabel);
}

void CheatPanel::InitCheatButtonContainer() {
    node()->SetActive(Globals.gDebugMode);
    if (!Globals.gDebugMode) {
        return;
    }
    WireCheat(m_cheatMode, CheatMode);
    WireCheat(m_disableCoolDown, DisableColdown);
    WireCheat(m_passCurentHand, PassCurentHand);
    WireCheat(m_passTurn, PassTurn);
    WireCheat(m_runTestFinal, RunFinalTest);
    WireCheat(m_buyCoins, BuyCoinsCheat);
    // -1 stands for the last turn of the update.
    WireCheat(m_passAllTurns, [] { PassTurns(-1); });
    InitTurnPicker();

    const bool inLevel = CurrentBoard()->Type() == BoardType::GAME_BOARD;
    m_turnLabel->SetText("Turn: " + (inLevel ? ToString(Globals.gClickedTurnId) : "-"));
    m_handLabel->SetText("Hand: " + (inLevel ? ToString(Globals.gClickedHandId) : "-"));
}

void CheatPanel::InitTurnPicker() {
    m_unlockToTurn->SetText(ToString(GetLastAvailableTurn()));
    for (const Ref<Button> step : m_turnSteps) {
        WireButton(step, [this, step] {
            // Both numbers are read at the press, so steps add up. From 12, a step of 10 gives 22,
            // or 20 if that is the last turn; from 3, a step of -5 stops at 1.
            const int turn = NumberOn(m_unlockToTurn) + NumberOn(step->node()->Get<Text>("Text"));
            m_unlockToTurn->SetText(ToString(std::clamp(turn, 1, Globals.gLastTurnOnUpdate)));
        });
    }
    // Wired directly, so this button does not close the dialog first. The picked turn itself is
    // not won, as PassTurns stops before it.
    WireButton(m_unlockTurnButton, [this] { PassTurns(NumberOn(m_unlockToTurn)); });
}

void CheatPanel::WireCheat(Ref<Button> button, std::function<void()> cheat) {
    WireButton(button, [this, cheat = std::move(cheat)] {
        // Hidden first, since a cheat may start loading another scene or bring the level to its
        // end.
        m_dialog->HideDialog();
        cheat();
    });
}
