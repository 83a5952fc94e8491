#include "engine/prelude.h"
#include "table/companions/companions.h"
#include "table/game_board.h"

/// Sits on an ability object, and sets its companion's ability off at the animation's event "StartAction".
class AnimAb final : public Component {
    void Load(const Properties& properties) override { ReadCompanion(properties, nameAb); }

    bool OnAnimationEvent(std::string_view call, std::string_view /*argument*/) override {
        if (call != "StartAction") {
            return false;
        }
        if (const Ref<GameBoard> board = GameBoard::Current()) {
            board->companions().StartAbilitiAction(nameAb);
        }
        return true;
    }

    NameAb nameAb = NameAb::VIZARD;
};

REGISTER_COMPONENT(AnimAb);
