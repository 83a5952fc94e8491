/*
 * Passes a clip's "PlaySound" event on to the sound player, dropping empty names. Other events
 * give false and so stay unclaimed.
 */
#include "core/audio/sound_events.h"

#include "core/audio/sounds_manager.h"

REGISTER_COMPONENT(SoundEvents);

void SoundEvents::PlaySound(std::string_view soundFileName) {
    if (!soundFileName.empty()) {
        ::PlaySound(soundFileName);
    }
}

bool SoundEvents::OnAnimationEvent(std::string_view call, std::string_view argument) {
    if (call != "PlaySound") {
        return false;
    }
    PlaySound(argument);
    return true;
}
