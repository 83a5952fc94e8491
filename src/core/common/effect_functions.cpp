/*
 * Starts small effects on nodes and returns at once: tweens and delays do the rest. A sequence is
 * built either by giving each step a later delay, or by starting the next step when the one before
 * completes. The particle helpers come in pairs, where one handles a single system and the other
 * applies the same treatment throughout a tree. Figures fade as a whole through their root's
 * alpha, and the current board destroys a hidden one.
 */
#include "core/common/effect_functions.h"

#include "core/core.h"

#include <optional>
#include <string>
#include <utility>

namespace CommonFunctions {
namespace {

constexpr float kFigureFadeTime = 0.8f;

Tween BlinkDown(Ref<Node> obj, Vec2 scale, float time) {
    return Tween::Scale(obj, scale, time);
}

}  // namespace

// Queues all four steps at once, each 0.2 s after the one before: with a delay of 1 they start at
// 1.0, 1.2, 1.4 and 1.6, and the node is back at `startScale` at 1.8.
void BlinkTutorObj(Ref<Node> obj, Vec2 startScale, float deltaScale, float delay) {
    constexpr float kStep = 0.2f;
    const Vec2 large = startScale + Vec2{deltaScale, deltaScale};
    for (const Vec2 scale : {large, startScale, large, startScale}) {
        Tween::Scale(obj, scale, kStep).Delay(delay);
        delay += kStep;
    }
}

void BlinkSceneObject(Ref<Node> obj, Vec2 currentScale, Vec2 scaleDelta, float time, float delay,
                      bool needCancelTweens) {
    if (!myassert(bool(obj))) {
        return;
    }
    if (needCancelTweens) {
        Tween::CancelAllOf(obj);
    }
    // The way back starts when the way up completes and goes to `currentScale`, so that is where
    // the node rests, whatever scale it had at the call.
    Tween::Scale(obj, currentScale + scaleDelta, time).Delay(delay).OnComplete([=] {
        BlinkDown(obj, currentScale, time);
    });
}

void ClickOnSceneObjectVisual(Ref<Node> obj) {
    constexpr float kStep = 0.1f;
    // The dip is measured from the present scale, so a node at 1 goes to 0.95. The return waits
    // exactly as long as the dip lasts, so the two don't overlap.
    Tween::Scale(obj, obj->Scale() - Vec2{0.05f, 0.05f}, kStep);
    Tween::Scale(obj, 1.0f, kStep).Delay(kStep);
}

void ChangeDigitsTextVal(Ref<Node> obj, float valueTo, float time, float delay, bool needSeparate) {
    const Ref<Text> text = obj->Get<Text>();
    if (!myassert(bool(text))) {
        return;
    }
    // Separators must go before parsing: "1,250" is read as 1250. A text that isn't a number
    // counts from 0.
    const int from = engine::ParseInt(RemoveSymbol(text->GetText(), ",")).value_or(0);
    Tween::Value(obj, static_cast<float>(from), valueTo, time, [=](float value) {
        // The cast drops the fraction, so a count upwards shows `valueTo` only when the tween
        // reaches it.
        const std::string digits = ToString(static_cast<int>(value));
        text->SetText(needSeparate ? SeparteDigitsStr(digits) : digits);
    }).Delay(delay);
}

void TurnOffLoopedSound() {
    // The global is emptied before the fade starts, so a second call finds nothing to fade.
    const Ref<AudioSource> source = std::exchange(Globals.gPlayedLoopedLockerSound, {});
    if (source && source->IsPlaying()) {
        SoundsManager::m_instance->FadeOut(source, 1);
    }
}

std::vector<Ref<Node>> GetAllMeshes(Ref<Node> obj) {
    std::vector<Ref<Node>> parts = obj->Children();
    std::erase_if(parts, [](Ref<Node> part) { return part->GetInTree<Image>().empty(); });
    return parts;
}

void ShowMeshCharacter(Ref<Node> obj, float delay) {
    // Cleared at once and not by the tween, so the figure can't be seen while the delay runs.
    obj->SetAlpha(0);
    Tween::Alpha(obj, 1, kFigureFadeTime).Delay(delay);
}

void HideMeshCharacter(Ref<Node> obj, float delay) {
    Tween::Alpha(obj, 0, kFigureFadeTime).Delay(delay);
    // The extra second outlasts the 0.8 s fade by 0.2 s. The board is looked up when the time
    // comes, as it may have changed by then; with no board, the figure stays in place, faded out.
    Tween::Delayed(obj, delay + 1, [obj] {
        if (const Ref<BaseBoard> board = CurrentBoard()) {
            board->DestroyCharacter(obj);
        }
    });
}

float GetAnimLength(Ref<Animator> animator, std::string_view animName) {
    // A missing animator and a missing clip both end as an empty value, so one assertion covers
    // both.
    const std::optional<float> length = animator ? animator->ClipLength(animName) : std::nullopt;
    myassert(length.has_value(), Format("No clip \"{0}\"", animName));
    return length.value_or(0);
}

void SetParticleLayer(Ref<Node> root, std::string_view sortingLayerName) {
    for (const Ref<Node>& node : root->Descendants()) {
        if (node->Get<Particles>()) {
            node->SetSortingLayer(sortingLayerName);
        }
    }
}

void ApplayScaleToPSObjects(Ref<Node> rootObj, float needScale) {
    // Particles scale with their node, fall included, and a node's scale reaches its children.
    if (rootObj->Get<Particles>()) {
        rootObj->SetScale(needScale);
        // Going further down would apply the scale twice: 0.5 inside 0.5 shows as 0.25.
        return;
    }
    for (const Ref<Node>& child : rootObj->Children()) {
        ApplayScaleToPSObjects(child, needScale);
    }
}

void ApplayLowResScaleToParticle(Ref<Node> root) {
    for (const Ref<Node>& node : root->Descendants()) {
        if (node->Get<Particles>()) {
            // Multiplies what is there, so a second call on the same tree shrinks or grows it
            // again: 0.8 twice gives 0.64.
            node->SetScale(node->Scale() * Globals.gLowResScale);
        }
    }
}

void StopParticleSystems(Ref<Particles> ps, float setLifeTime, bool simulateOnLifeTime) {
    if (!ps) {
        return;
    }
    ps->Stop();
    // With a limit of 0 or less, `simulateOnLifeTime` has no effect, and the living particles keep
    // the life they have.
    if (setLifeTime > 0) {
        ps->LimitLife(simulateOnLifeTime ? 0 : setLifeTime);
    }
}

void StopAllParticleSystems(Ref<Node> obj, float setLifeTime, bool simulateOnLifeTime) {
    for (const Ref<Particles>& particles : obj->GetInTree<Particles>()) {
        StopParticleSystems(particles, setLifeTime, simulateOnLifeTime);
    }
}

void PlayParticleSystems(Ref<Particles> ps) {
    if (ps) {
        ps->Play();
    }
}

void PlayAllParticleSystems(Ref<Node> obj) {
    for (const Ref<Particles>& particles : obj->GetInTree<Particles>()) {
        particles->Play();
    }
}

}  // namespace CommonFunctions
