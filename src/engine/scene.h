#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/xml.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct Device;
}

/// How the game reaches the running engine.
namespace engine {

/// Makes a copy of a template, as the last child of `parent` (or at the top of the scene), with the local position and
/// scale that the template gives it, and wakes its components. "x" and "prefabs/x" are one path. Gives none, after an
/// error, when the template is missing or broken.
Ref<Node> Instantiate(std::string_view templatePath, Ref<Node> parent = {});

/// The same, giving the `T` on its root.
template <class T>
Ref<T> Instantiate(std::string_view templatePath, Ref<Node> parent = {}) {
    const Ref<Node> root = Instantiate(templatePath, parent);
    return root ? root->Get<T>() : Ref<T>();
}

/// The services of the device that the game runs on; include "platform/device.h" to use them.
platform::Device& Device();

namespace Scene {

/// At the end of the frame: destroys all but what is kept across scenes, cancels the tweens that have no owner, and
/// builds the scene at that resource path.
void Load(std::string_view path);
/// The resource path of the scene that is up.
const std::string& Name();
/// The node at the top of the tree, whose rectangle is the canvas.
Ref<Node> Root();
/// `Node::Search` from the top of the scene.
Ref<Node> Find(std::string_view path);

}  // namespace Scene

namespace Time {

/// The frame's time in seconds: clamped, then multiplied by the time scale.
float Delta();
/// The sum of all frame times so far.
double Now();
float Scale();
/// From 0 to 100.
void SetScale(float scale);

}  // namespace Time

namespace Screen {

/// The canvas: 1080 high, and as wide as the window's shape made it at launch.
Vec2 Size();
/// Screen space has its origin at the bottom left, in canvas units.
Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);
/// `hotSpot` counts from the picture's top left.
void SetCursor(std::string_view picturePath, Vec2 hotSpot);
void SetDefaultCursor();

}  // namespace Screen

/// The primary pointer, mouse or finger. Widgets don't consume these.
namespace Input {

bool WentDown();
bool WentUp();
bool IsHeld();
/// In screen space.
Vec2 Pointer();
Vec2 PointerInWorld();
int TouchCount();
/// The button that was pressed last, set before its listeners run.
Ref<Node> Selected();

}  // namespace Input

/// Files under assets/, by their path without extension.
namespace Resources {

/// Whether there is a text, XML document, template, picture or sound at that path.
bool Exists(std::string_view path);
bool TemplateExists(std::string_view templatePath);
/// None when it is missing; the caller reports that.
std::optional<std::string> LoadText(std::string_view path);
/// The root element; none when the document is missing or not well formed (which is logged with its line).
std::optional<XmlElement> LoadXml(std::string_view path);
/// The length of a sound or a piece of music in seconds; none when it is missing.
std::optional<float> AudioLength(std::string_view path);
/// Where a template's `<text id="...">` gets its words.
void SetTextSource(std::function<std::string(int id)> source);
std::string TextById(int id);

}  // namespace Resources

}  // namespace engine
