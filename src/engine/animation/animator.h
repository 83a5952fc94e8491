#pragma once

#include "engine/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Plays the key-framed clips that its template gives it (see docs/templates.md).
///
/// A trigger takes effect later in the same frame, never inside `SetTrigger`. It works on inactive and just-made
/// nodes, several may come in one frame, and an unknown one is harmless. Each event of a started clip fires exactly
/// once, also when a frame jumps past it or another clip cuts it short, and before a delayed call of the clip's length.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    void SetTrigger(std::string_view trigger);
    /// In seconds at speed 1; none when there is no clip of that name.
    std::optional<float> ClipLength(std::string_view clip) const;
    bool IsPlaying(std::string_view clip) const;

    float Speed() const;
    void SetSpeed(float speed);
    /// The off switch: it stands still and leaves its nodes alone, and triggers wait until it is on again.
    void SetEnabled(bool enabled);

private:
    friend class World;
    class Player;

    void Load(const Properties& properties) override;
    void Awake() override;
    /// Starts triggered clips and fires the events that are due; with `pose`, moves the nodes too.
    void Advance(bool pose);
    void Dispatch(const std::string& call, const std::string& argument);

    std::unique_ptr<Player> m_player;
};

}  // namespace engine
