/*
 * Plays the click and the dip as a press lands, and leaves the subclass's action to the button,
 * which checks the dialog again and the adventure's clock.
 */
#include "map/adventure/adventure_stop.h"

#include "core/core.h"
#include "map/adventure/adventure.h"
#include "map/adventure/adventure_dialog.h"
#include "map/effects.h"
#include "map/map_board.h"

void AdventureStop::InitStop(Ref<AdventureDialog> dialog, Ref<Node> picture) {
    m_dialog = dialog;
    m_picture = picture;
    CommonFunctions::WireButton(node()->Get<Button>(), [this] {
        if (MapBoard::Current()->TakesTapsIn(m_dialog) && !App().m_adventure->IsTimeOut()) {
            OnTapped();
        }
    });
}

void AdventureStop::OnPointerDown() {
    if (!MapBoard::Current()->TakesTapsIn(m_dialog)) {
        return;
    }
    PlaySound(kButtonClickSound);
    // A dip begun in mid-motion would start from the wrong scale.
    if (!Tween::AnyOf(m_picture)) {
        Dip(m_picture);
    }
}
