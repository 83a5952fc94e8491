#pragma once

/// All of the engine that game code uses, with its everyday names made plain. Game files include only this.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio_source.h"
#include "engine/box_collider.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/templates/properties.h"
#include "engine/text_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/text.h"

using engine::Animator;
using engine::AudioSource;
using engine::Bezier;
using engine::BoxCollider;
using engine::Button;
using engine::Color;
using engine::Component;
using engine::Ease;
using engine::Format;
using engine::Image;
using engine::Instantiate;
using engine::Node;
using engine::Particles;
using engine::Properties;
using engine::Random;
using engine::Ref;
using engine::Sprite;
using engine::Text;
using engine::ToString;
using engine::Tween;
using engine::Vec2;
using engine::XmlElement;

namespace Input = engine::Input;
namespace Resources = engine::Resources;
namespace Scene = engine::Scene;
namespace Screen = engine::Screen;
namespace Time = engine::Time;
