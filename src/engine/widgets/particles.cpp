/*
 * Emits particles by a template's settings and works out their motion, size and colour afresh at
 * each drawing. Play sets a start time, and from then on LateUpdate removes the dead and calls
 * Emit for the burst and for those that the rate has made due. Draw hands each particle to
 * DrawParticle, which replays its random choices from the stored seed. Becoming inactive stops the
 * effect and clears its particles; becoming active starts an automatic one.
 */
#include "engine/widgets/particles.h"

#include "engine/random.h"
#include "engine/render/painter.h"
#include "engine/scene.h"
#include "engine/templates/properties.h"
#include "engine/templates/recipe.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

/// A template's particles. A `Vec2` here is the range that each particle draws from, unless it says otherwise.
struct ParticleSettings {
    // The defaults of the members below are set before this body runs, and stand for the
    // attributes that a template leaves out.
    explicit ParticleSettings(const Properties& properties) {
        properties.Read("sprite", sprites);
        properties.Read("burst", burst);
        properties.Read("rate", rate);
        properties.Read("duration", duration);
        properties.Read("delay", delay);
        properties.Read("auto", automatic);
        properties.Read("life", life);
        properties.Read("area", area);
        properties.Read("radius", radius);
        properties.Read("direction", direction);
        properties.Read("speed", speed);
        properties.Read("gravity", gravity);
        properties.Read("drag", drag);
        properties.Read("width", width);
        properties.Read("grow", grow);
        properties.Read("tilt", tilt);
        properties.Read("spin", spin);
        properties.Read("aim", aim);
        properties.Read("color", colors);
        properties.Read("end-color", endColors);
        properties.Read("fade", fade);
        properties.Read("additive", additive);
        properties.Read("world", world);
    }

    std::vector<Sprite> sprites;
    int burst = 0;
    float rate = 0;
    // Without a duration the effect goes on until it is stopped.
    float duration = std::numeric_limits<float>::infinity();
    float delay = 0;
    bool automatic = true;
    Vec2 life{1, 1};
    Vec2 area;  // width and height
    Vec2 radius;
    Vec2 direction{0, 360};
    Vec2 speed;
    Vec2 gravity;
    Vec2 drag;
    Vec2 width;
    Vec2 grow{1, 1};
    Vec2 tilt;
    Vec2 spin;
    bool aim = false;
    std::vector<Color> colors;
    std::vector<Color> endColors;
    Vec2 fade{0.1f, 0.5f};  // in and out
    bool additive = false;
    bool world = false;
};

namespace {

float DrawFrom(Vec2 range, Random& random) {
    return random.Range(range.x, range.y);
}

template <class T>
T DrawFrom(const std::vector<T>& choices, Random& random, T fallback) {
    return choices.empty() ? fallback : choices[random.Next(static_cast<int>(choices.size()))];
}

float Ramp(float share, float length) {
    // Climbs from 0 to 1 over `length`, so 0.05 of 0.1 gives 0.5. A length of 0 gives 1 and is
    // never divided by.
    return share >= length ? 1 : share / length;
}

}  // namespace

void Particles::Load(const Properties& properties) {
    // The settings are read once for the template, so its attributes are checked that one time too.
    if (properties.Recipe().parsed) {
        for (const XmlAttribute& attribute : properties.Recipe().element.attributes) {
            properties.Has(attribute.name);
        }
    }
    m_settings = properties.Recipe().Parsed<ParticleSettings>(properties);
}

void Particles::Awake() {
    // Treats waking as a change, so an automatic effect on an active node starts here.
    OnActiveChanged(node()->IsActiveInTree());
}

void Particles::OnActiveChanged(bool active) {
    if (!active) {
        Stop();
        m_particles.clear();
    } else if (m_settings && m_settings->automatic) {
        Play();
    }
}

void Particles::Play() {
    if (m_settings) {
        m_playing = true;
        m_burstDone = false;
        m_emitted = 0;
        m_startTime = Time::Now() + static_cast<double>(m_settings->delay);
    }
}

void Particles::LimitLife(float seconds) {
    for (Particle& particle : m_particles) {
        // Life counts from birth, so the age is added: at age 3 with a life of 10, a limit of 2
        // makes the life 5. A shorter life stays as it is.
        particle.life = std::min(particle.life, static_cast<float>(Time::Now() - particle.birth) + seconds);
    }
    if (seconds <= 0) {
        m_particles.clear();
    }
}

int Particles::LiveCount() const {
    return static_cast<int>(m_particles.size());
}

void Particles::LateUpdate() {
    if (!m_playing && m_particles.empty()) {
        return;
    }
    const double now = Time::Now();
    // Comes before the check for playing, so that particles still die after Stop.
    std::erase_if(m_particles, [now](const Particle& p) { return static_cast<float>(now - p.birth) >= p.life; });
    if (!m_playing || now < m_startTime) {
        return;
    }

    const ParticleSettings& settings = *m_settings;
    const Vec2 origin = settings.world ? node()->Position() : Vec2{};
    // Runs once for each Play. Setting m_lastOrigin here keeps the first trail from reaching back
    // to where an earlier run ended.
    if (!std::exchange(m_burstDone, true)) {
        m_lastOrigin = origin;
        for (int i = 0; i < settings.burst; ++i) {
            Emit(m_startTime, origin);
        }
    }
    const double elapsed = now - m_startTime;
    const auto rate = static_cast<double>(settings.rate);
    const auto duration = static_cast<double>(settings.duration);
    // Rounded up, so the first is due as soon as time has passed: at a rate of 10, an elapsed 0.25
    // gives 3, born at 0, 0.1 and 0.2. A rate of 0 gives none, so the loop never divides by it.
    const int due = static_cast<int>(std::ceil(std::min(elapsed, duration) * rate));
    while (m_emitted < due) {
        // Along the way the node came, so that a fast one leaves an even trail.
        const double birth = m_startTime + m_emitted / rate;
        // How far back in the frame the birth lies, from 0 for now to 1 for the last origin. Born
        // 0.025 ago in a frame of 0.1, it is 0.25. A frame of no length gives 0.
        const float back = Time::Delta() > 0 ? std::min(static_cast<float>(now - birth) / Time::Delta(), 1.0f) : 0;
        Emit(birth, Lerp(origin, m_lastOrigin, back));
        ++m_emitted;
    }
    m_lastOrigin = origin;
    // With no rate, the burst is all there is and playing ends at once. Living particles still
    // age, as the first check lets them through.
    m_playing = rate > 0 && elapsed < duration;
}

void Particles::Emit(double birth, Vec2 origin) {
    // Seeded by what sets this particle apart, so that effects never touch the game's random numbers.
    const Vec2 place = node()->Position();
    // The particle count tells those of one burst apart, as they share birth, place and name. The
    // cast of `place` compiles only while Vec2 is as large as the 64-bit integer.
    Random random(std::bit_cast<std::uint64_t>(birth) * 31 + std::bit_cast<std::uint64_t>(place) * 977 +
                  std::hash<std::string>()(node()->Name()) + m_particles.size());
    const float life = DrawFrom(m_settings->life, random);
    const auto seed = static_cast<std::uint32_t>(random.Next(std::numeric_limits<int>::max()));
    m_particles.push_back({birth, life, seed, origin});
}

void Particles::Draw(Painter& painter) {
    const Painter::Placement placement = painter.GetPlacement();
    for (const Particle& particle : m_particles) {
        DrawParticle(painter, particle);
        // DrawParticle leaves its own placement behind, and the next particle must start from the
        // node's.
        painter.SetPlacement(placement);
    }
}

void Particles::DrawParticle(Painter& painter, const Particle& particle) const {
    const ParticleSettings& settings = *m_settings;
    const auto age = static_cast<float>(Time::Now() - particle.birth);
    // This also catches a life of 0 before the division below.
    if (age >= particle.life) {
        return;
    }
    const float share = age / particle.life;
    // The same seed gives the same draws at each drawing, so their number and order must not
    // depend on age. A draw added in the middle changes all the choices after it.
    Random random(particle.seed);

    const Vec2 heading = Vec2{1, 0}.Rotated(DrawFrom(settings.direction, random));
    const Vec2 inArea = settings.area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec2 start = inArea + heading * DrawFrom(settings.radius, random);
    const Vec2 launch = heading * DrawFrom(settings.speed, random);
    const Vec2 pull{0, -DrawFrom(settings.gravity, random)};
    const float drag = DrawFrom(settings.drag, random);
    const float speedLeft = std::exp(-drag * age);
    // Drag makes the speed decay exponentially, and this is the distance covered so far: drag 2 at
    // age 1 gives about 0.43 times the launch speed, against 1 without drag. Gravity is not slowed
    // by it.
    const Vec2 position = start + launch * (drag > 0 ? (1 - speedLeft) / drag : age) + pull * (age * age / 2);

    float angle = DrawFrom(settings.tilt, random);
    angle += DrawFrom(settings.spin, random) * age;
    if (settings.aim) {
        // The speed at this age, gravity included, so the sprite's right side points along the
        // path.
        const Vec2 velocity = launch * speedLeft + pull * age;
        angle += Degrees(std::atan2(velocity.y, velocity.x));
    }

    const Sprite sprite = DrawFrom(settings.sprites, random, Sprite());
    const float width = DrawFrom(settings.width, random);
    // Scales the sprite to `width`, or leaves its own size when that is 0, then grows it with age.
    // A sprite of 64 with width 16 and grow 2 starts at 0.25 and is at 0.375 halfway.
    const float zoom =
        (width > 0 && sprite ? width / sprite.Size().x : 1) * Lerp(1, DrawFrom(settings.grow, random), share);
    const Color born = DrawFrom(settings.colors, random, Color());
    Color color = Lerp(born, DrawFrom(settings.endColors, random, born), share);
    // With the default fade, the first tenth of the life fades in and the second half fades out,
    // so a share of 0.75 halves the alpha.
    color.a *= Ramp(share, settings.fade.x) * Ramp(1 - share, settings.fade.y);

    Painter::Placement placement = painter.GetPlacement();
    if (settings.world) {
        // Left behind: it keeps the node's size, but no longer moves or turns with it.
        const float size = placement.transform.yAxis.Length();
        placement.transform = Transform::Of(particle.origin, 0, {size, size});
    }
    placement.transform = placement.transform * Transform::Of(position, angle, {zoom, zoom});
    painter.SetPlacement(placement);
    const Rect area{-sprite.Size() / 2, sprite.Size() / 2};
    painter.DrawSprite(sprite, area, area, {color, settings.additive, false});
}

}  // namespace engine
