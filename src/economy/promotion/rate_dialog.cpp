/*
 * Shows an invitation with a rate button and a close button. Both ways out end in `Close`, but
 * rating also sets a flag in the profile and opens the game's store page. The dialog only writes
 * that flag and doesn't read it.
 */
#include "core/core.h"
#include "economy/promotion/store_pages.h"

using namespace CommonFunctions;

/// Asks the player to rate the game. One who has agreed is never asked again.
class RateDialog final : public Dialog {
    static constexpr int kInvitationTextId = 3020;
    static constexpr int kRateTextId = 3021;

    void Load(const Properties& properties) override {
        Dialog::Load(properties);
        properties.Read("rate", m_buttonRate);
        properties.Read("close", m_buttonClose);
        properties.Read("info", m_textInfo);
    }

    void Awake() override {
        m_dialogType = DialogTypes::RATE_DIALOG;
        m_needCloseByClickOut = false;
    }

    void Start() override {
        InitButtons();
        SetLabelText(m_textInfo, kInvitationTextId);
    }

    void InitButtons() {
        WireButton(m_buttonClose, [this] { Close(); });
        WireButton(m_buttonRate, [this] { RateAction(); });
        SetButtonTextLabel(m_buttonRate, kRateTextId);
    }

    void Close() {
        PlaySound(kButtonClickSound);
        HideDialog();
    }

    void RateAction() {
        // The tap itself counts as agreeing. Nothing comes back from the store, so the flag stays
        // set even if the player leaves no rating there.
        Profile().SetFlagYes(Flag::kRateGame);
        Close();
        OpenStorePage("mirevale");
    }

    Ref<Button> m_buttonRate;
    Ref<Button> m_buttonClose;
    Ref<Text> m_textInfo;
};

REGISTER_COMPONENT(RateDialog);
