#pragma once

#include "engine/prelude.h"

class AdventureDialog;

/// Something on the adventure's trail that can be tapped: a level or the chest. It dips under a press, and acts on the
/// release, unless the adventure's time is up.
class AdventureStop : public Component {
protected:
    /// From now on it takes taps. `picture` is what dips.
    void InitStop(Ref<AdventureDialog> dialog, Ref<Node> picture);
    virtual void OnTapped() = 0;

    Ref<AdventureDialog> m_dialog;

private:
    void OnPointerDown() override;

    Ref<Node> m_picture;
};
