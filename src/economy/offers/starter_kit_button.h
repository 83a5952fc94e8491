#pragma once

#include "engine/prelude.h"

/// The offer of a starter kit, which slides in at the table's top right as a level starts, and out again at the first
/// move. The level scene drives it.
class StarterKitButton final : public Component {
public:
    /// Shown, or on its way in.
    bool State() const { return m_state; }

    /// The first time it arrives, a tutorial points it out.
    void Show();
    void Hide();
    /// Does nothing while the button is hidden or the table is in the middle of something.
    void ShowStarterKitDialog(bool needIgnorOpenDialogs);

private:
    void Load(const Properties& properties) override;
    void Start() override;

    float HiddenX() const;
    Tween SlideTo(float x);

    Ref<Text> m_labelBuy;
    Ref<Text> m_StarterKit;
    Vec2 m_sizeButton;  // on the screen
    bool m_state = false;
    Tween m_slide;
};
