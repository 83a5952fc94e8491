#include "engine/prelude.h"

/// Lets an effect's template clear itself away: `<PassingEffect life="1"/>` destroys its node after that many seconds.
class PassingEffect final : public Component {
    void Load(const Properties& properties) override { properties.Read("life", m_life); }
    void Awake() override {
        After(m_life, [this] { node()->Destroy(); });
    }

    float m_life = 1;
};

REGISTER_COMPONENT(PassingEffect);
