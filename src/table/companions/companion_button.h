#pragma once

#include "engine/prelude.h"
#include "table/companions/companion_kinds.h"

#include <string_view>

/// A companion's button, the root component of "game/companion_button". It only shows; `Companions` decides.
///
/// Two things can lie over the portrait: the cover, a shade that draws back as stamina nears the cost of a use, and the
/// curtain, which hangs there while the companion can't be called.
class CompanionButton final : public Component {
public:
    NameAb Name() const { return m_name; }
    Ref<Button> GetButton() const { return m_button; }

    /// Grey and dead, or in colour and ready for presses.
    void SetAbButtonActive(bool active);
    /// The bronze, silver or gold portrait.
    void SetSpriteAbButtonByLevelUp();
    /// The stamina has arrived.
    void Flash() { node()->Get<Animator>()->SetTrigger("flash"); }
    /// Shows the profile's use counter, on a button that has a label for it.
    void SetAbCountOnButton(std::string_view abName);

    /// Moves the cover to where the profile's stamina puts it. Its edge sparkles while that is all the companion lacks.
    void UpdateCover(bool isReady);
    /// Hangs the curtain with the number of cards left to wait; at 0 it goes, unless `keepCovered`.
    void SetAbCooldownLabelVisible(int cooldown, bool keepCovered, float timeTween);

private:
    enum class Curtain { Open, Plain, Counting };

    void Load(const Properties& properties) override;
    void SetCoverFill(float fill);

    NameAb m_name = NameAb::VIZARD;
    Ref<Button> m_button;
    Ref<Image> m_cover;
    Ref<Node> m_curtain;
    Ref<Text> m_cooldownLabel;
    Curtain m_shown = Curtain::Open;
};

/// The share of the portrait that the cover hides: all of it up to a fifth of the cost, none from the cost on.
float CoverFill(float stamina, int cost);
