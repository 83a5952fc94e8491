/*
 * Wires a dialog with a close button and three game buttons, which `Load` reads from the
 * template's properties. `Start` sets the header and gives each button its action. A game button
 * opens its store page first and then closes the dialog just as the close button does, with the
 * click sound.
 */
#include "core/core.h"
#include "economy/promotion/store_pages.h"

/// Shows three more games of ours, and opens the store page of the one chosen.
class MoreGamesDialog final : public Dialog {
    static constexpr int kHeaderTextId = 3030;

    void Load(const Properties& properties) override {
        Dialog::Load(properties);
        properties.Read("close", m_buttonClose);
        properties.Read("quorvel", m_buttonQuorvel);
        properties.Read("brisklet", m_buttonBrisklet);
        properties.Read("ambervoss", m_buttonAmbervoss);
    }

    void Awake() override { m_dialogType = DialogTypes::MORE_GAMES_DIALOG; }

    void Start() override {
        InitHeaderText(kHeaderTextId, true);
        InitButtons();
    }

    void InitButtons() {
        CommonFunctions::WireButton(m_buttonClose, [this] { Close(); });
        WireGame(m_buttonQuorvel, "quorvel");
        WireGame(m_buttonBrisklet, "brisklet");
        WireGame(m_buttonAmbervoss, "ambervoss");
    }

    // The action outlives this call and keeps only the pointer `game`. That holds because the
    // callers pass string literals; a pointer into a temporary string would dangle by the time of
    // the tap.
    void WireGame(Ref<Button> button, const char* game) {
        CommonFunctions::WireButton(button, [this, game] {
            OpenStorePage(game);
            Close();
        });
    }

    void Close() {
        PlaySound(kButtonClickSound);
        HideDialog();
    }

    Ref<Button> m_buttonClose;
    Ref<Button> m_buttonQuorvel;
    Ref<Button> m_buttonBrisklet;
    Ref<Button> m_buttonAmbervoss;
};

REGISTER_COMPONENT(MoreGamesDialog);
