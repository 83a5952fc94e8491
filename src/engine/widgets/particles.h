#pragma once

#include "engine/component.h"
#include "engine/math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct ParticleSettings;

/// Sparks, dust and smoke (see docs/templates.md). They scale with their node and sort with it.
///
/// A particle is only its moment and place of birth and a seed; the rest is worked out when it is drawn, so effects
/// cost next to nothing in a run that draws nothing.
class Particles final : public Component {
public:
    /// Starts again from its burst; particles that are alive stay.
    void Play();
    /// No more are born.
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }
    /// No living particle has more than this many seconds left. With 0 they are gone at once.
    void LimitLife(float seconds);
    int LiveCount() const;

private:
    struct Particle {
        double birth;
        float life;
        std::uint32_t seed;
        Vec2 origin;  // the node's place in the world at its birth
    };

    void Load(const Properties& properties) override;
    void Awake() override;
    void OnActiveChanged(bool active) override;
    void LateUpdate() override;
    void Draw(Painter& painter) override;
    void Emit(double birth, Vec2 origin);
    void DrawParticle(Painter& painter, const Particle& particle) const;

    std::shared_ptr<const ParticleSettings> m_settings;
    std::vector<Particle> m_particles;
    double m_startTime = 0;
    int m_emitted = 0;
    Vec2 m_lastOrigin;
    bool m_playing = false;
    bool m_burstDone = false;
};

}  // namespace engine
