/*
 * Draws the state of one companion button from the values it is handed and from the profile.
 * `UpdateCover` turns stamina into a fill and tweens the cover towards it, with `SetCoverFill`
 * placing the sparkling line at every step. The curtain works apart from that as a small state
 * machine, whose last state in `m_shown` decides which fades are due.
 */
#include "table/companions/companion_button.h"

#include "core/common/fades.h"
#include "core/core.h"

#include <algorithm>
#include <cmath>
#include <utility>

REGISTER_COMPONENT(CompanionButton);

namespace {

constexpr float kCoverTime = 0.5f;
constexpr float kPlainCurtainTime = 0.2f;
/// The cover jumps from this share to nothing, so that "nearly enough" never looks like "enough".
constexpr float kSmallestCover = 0.2f;

}  // namespace

// With a cost of 10, stamina 1 gives 1.1, cut to 1; stamina 5 gives 0.7; 9.9 gives 0.21; and 10
// gives 0. The early return also keeps a cost of 0 from dividing zero by zero.
float CoverFill(float stamina, int cost) {
    if (stamina <= 0) {
        return 1;
    }
    const float share = stamina / static_cast<float>(cost);
    return share >= 1 ? 0 : std::min(1.0f, 1 + kSmallestCover - share);
}

void CompanionButton::Load(const Properties& properties) {
    ReadCompanion(properties, m_name);
    properties.Read("cover", m_cover);
    properties.Read("curtain", m_curtain);
    properties.Read("cooldown-label", m_cooldownLabel);
    m_button = node()->Get<Button>();
}

void CompanionButton::SetAbButtonActive(bool active) {
    m_button->GetImage()->SetGrey(!active);
    m_button->SetInteractable(active);
}

void CompanionButton::SetSpriteAbButtonByLevelUp() {
    if (const int level = AbilityLevel(m_name); level > 0) {
        m_button->GetImage()->SetSprite(Sprite::Load(Format("companions/{0}_{1}", KindOf(m_name).key, level)));
    }
}

void CompanionButton::SetAbCountOnButton(std::string_view abName) {
    const Ref<Node> label = node()->Search("label_count");
    if (!label) {
        return;
    }
    const int count = Profile().GetAbCount(abName);
    label->SetActive(count > 0);
    label->Get<Text>()->SetText(ToString(count));
    if (const Ref<Node> plus = node()->Search("plus")) {
        plus->SetActive(count <= 0);
    }
}

void CompanionButton::UpdateCover(bool isReady) {
    const float fill = CoverFill(Profile().m_stamina, AbilityCost(m_name));
    const bool sparkles = isReady && fill > 0 && fill < 1;
    const Ref<Particles> particle = m_cover->node()->Get<Particles>("line/particle");
    // Refreshes come often, so a line that already sparkles is left to run on.
    if (sparkles && !particle->IsPlaying()) {
        particle->Play();
    }

    // An earlier tween would go on writing its own fill, so it is cancelled and the new one starts
    // from the fill now shown.
    Tween::CancelAllOf(m_cover);
    Tween::Value(m_cover, m_cover->Fill(), fill, kCoverTime, [this](float share) {
        SetCoverFill(share);
    }).OnComplete([particle, sparkles] {
        if (!sparkles) {
            particle->Stop();
        }
    });
}

/// The sparkling line lies along the cover's lower edge, and is as long as the round portrait is wide there.
void CompanionButton::SetCoverFill(float fill) {
    m_cover->SetFill(fill);
    // The portrait is taken as a circle of radius 1. Fill 0 puts the line at the top, 0.5 across
    // the middle at full width, and 0.2 at height 0.6, where the width is 0.8. Near the top and
    // bottom the width is held at half.
    const float height = engine::Lerp(1.0f, -1.0f, fill);
    const Ref<Node> line = m_cover->node()->Find("line");
    line->SetLocalY(height * m_cover->node()->Size().y / 2);
    line->SetScale({std::max(0.5f, std::sqrt(1 - height * height)), 1});
}

void CompanionButton::SetAbCooldownLabelVisible(int cooldown, bool keepCovered, float timeTween) {
    const Ref<Node> label = m_cooldownLabel->node();
    m_cooldownLabel->SetText(ToString(cooldown));
    const Curtain wanted = cooldown > 0 ? Curtain::Counting : keepCovered ? Curtain::Plain : Curtain::Open;
    // The number has been refreshed by now, so a countdown from 5 to 4 changes the text and
    // returns below without restarting any fade.
    const Curtain before = std::exchange(m_shown, wanted);
    if (wanted == before) {
        return;
    }

    // The number comes after the curtain, and goes before it.
    FadeOut(label, timeTween);
    if (wanted == Curtain::Counting) {
        FadeIn(m_curtain, timeTween).OnComplete([label, timeTween] { FadeIn(label, timeTween); });
    } else if (wanted == Curtain::Plain) {
        FadeIn(m_curtain, timeTween);
    } else if (before == Curtain::Counting) {
        PlaySound("companion_ready");
        Tween::CancelAllOf(m_curtain);
        // The curtain waits for the number to fade out first. Tweens still running on it are
        // cancelled, or a late fade-in could work against this one.
        Tween::Delayed(m_curtain, timeTween, [this, timeTween] { FadeOut(m_curtain, timeTween); });
    } else {
        FadeOut(m_curtain, kPlainCurtainTime);
    }
}
