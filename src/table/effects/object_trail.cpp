#include "core/common/fades.h"
#include "engine/prelude.h"

/// Leaves a fading ghost of its node behind in each frame, for a while after it appears.
class ObjectTrail final : public Component {
    void Load(const Properties& properties) override {
        properties.Read("time", m_workTimeLeft);
        properties.Read("ghost-life", m_timeToFullHide);
        properties.Read("ghost-alpha", m_startAlphaProcent);
    }

    void Update() override {
        if (m_workTimeLeft > 0) {
            m_workTimeLeft -= Time::Delta();
            LeaveGhost();
        }
    }

    /// Only the children show in a ghost. It loses its own components, so it neither acts nor leaves ghosts.
    void LeaveGhost() const {
        const Ref<Node> ghost = node()->Clone();
        for (const Ref<Component> component : ghost->GetAll<Component>()) {
            component->SetEnabled(false);
            component->Remove();
        }
        ghost->SetSiblingIndex(node()->SiblingIndex());
        ghost->SetAlpha(node()->Alpha() * m_startAlphaProcent);
        FadeAway(ghost, m_timeToFullHide);
    }

    float m_workTimeLeft = 2.2f;
    float m_timeToFullHide = 0.2f;
    float m_startAlphaProcent = 0.5f;
};

REGISTER_COMPONENT(ObjectTrail);
