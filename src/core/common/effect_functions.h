#pragma once

#include "engine/prelude.h"

#include <string_view>
#include <vector>

/// Small tweened effects, figures and particles.
namespace CommonFunctions {

/// Two pulses, 0.8 s in all.
void BlinkTutorObj(Ref<Node> obj, Vec2 startScale, float deltaScale, float delay);
/// One pulse: up in `time`, and back in `time`.
void BlinkSceneObject(Ref<Node> obj, Vec2 currentScale, Vec2 scaleDelta, float time, float delay,
                      bool needCancelTweens);
/// A short dip that ends at scale 1.
void ClickOnSceneObjectVisual(Ref<Node> obj);
/// Counts the whole number in the node's text to `valueTo`.
void ChangeDigitsTextVal(Ref<Node> obj, float valueTo, float time, float delay, bool needSeparate);

/// Fades `Globals.gPlayedLoopedLockerSound` out over 1 s, and lets go of it.
void TurnOffLoopedSound();

/// A figure's parts: those of its direct children that hold a picture at any depth.
std::vector<Ref<Node>> GetAllMeshes(Ref<Node> obj);
/// These fade the whole figure over 0.8 s. On the table, a hidden figure is destroyed 1 s after the delay.
void ShowMeshCharacter(Ref<Node> obj, float delay);
void HideMeshCharacter(Ref<Node> obj, float delay);
/// 0, after an assertion, when the animator or the clip is missing.
float GetAnimLength(Ref<Animator> animator, std::string_view animName);

/// Moves the particles below `root`, not its own, to a sorting layer.
void SetParticleLayer(Ref<Node> root, std::string_view sortingLayerName);
void ApplayScaleToPSObjects(Ref<Node> rootObj, float needScale);
/// Multiplies the scale of the particles below `root` by `Globals.gLowResScale`.
void ApplayLowResScaleToParticle(Ref<Node> root);
/// With `setLifeTime` above 0, living particles have that long at most; with `simulateOnLifeTime` too, they go at once.
void StopParticleSystems(Ref<Particles> ps, float setLifeTime, bool simulateOnLifeTime);
void StopAllParticleSystems(Ref<Node> obj, float setLifeTime, bool simulateOnLifeTime);
void PlayParticleSystems(Ref<Particles> ps);
void PlayAllParticleSystems(Ref<Node> obj);

}  // namespace CommonFunctions
