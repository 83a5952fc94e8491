#include "core/dialogs/dialog.h"

/// Covers the game while a purchase is under way. `GameApp::CloseWaitDialog` takes it away; should the service never
/// answer, it leaves by itself.
class WaitDialog final : public Dialog {
    static constexpr float kLongestWait = 15;

    void Awake() override {
        m_dialogType = DialogTypes::WAIT_DIALOG;
        m_needCloseByClickOut = false;
    }

    void Update() override {
        Dialog::Update();
        m_lifeTime += Time::Delta();
        if (m_lifeTime > kLongestWait) {
            HideDialog();
        }
    }

    float m_lifeTime = 0;
};

REGISTER_COMPONENT(WaitDialog);
