/*
 * Gives the game plain functions that pass their work to the current World and its device. The
 * World is looked up anew at each call and nothing is stored here, so the answers follow whichever
 * World is current. What is worked out on the spot is the shift between screen and world space,
 * and the file names that a resource path may stand for.
 */
#include "engine/scene.h"

#include "engine/log.h"
#include "engine/sprite.h"
#include "engine/text_utils.h"
#include "engine/world.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/input.h"

namespace engine {

Ref<Node> Instantiate(std::string_view templatePath, Ref<Node> parent) {
    World& world = World::Current();
    return world.templates().Instantiate(templatePath, world.ParentOrRoot(parent));
}

platform::Device& Device() {
    return World::Current().device();
}

Random& EngineRandom() {
    return World::Current().random();
}

void Scene::Load(std::string_view path) {
    World::Current().RequestScene(path);
}

const std::string& Scene::Name() {
    return World::Current().SceneName();
}

Ref<Node> Scene::Root() {
    return &World::Current().root();
}

Ref<Node> Scene::Find(std::string_view path) {
    return Root()->Search(path);
}

float Time::Delta() {
    return World::Current().Delta();
}

double Time::Now() {
    return World::Current().Now();
}

float Time::Scale() {
    return World::Current().TimeScale();
}

void Time::SetScale(float scale) {
    World::Current().SetTimeScale(scale);
}

// Read from the root node, so the shift in ToWorld and FromWorld follows that node's size.
Vec2 Screen::Size() {
    return World::Current().root().Size();
}

// World space has its origin at the canvas centre: on a canvas of 1920 by 1080, the screen point
// (0, 0) becomes (-960, -540). FromWorld undoes this.
Vec2 Screen::ToWorld(Vec2 screenPoint) {
    return screenPoint - Size() / 2;
}

Vec2 Screen::FromWorld(Vec2 worldPoint) {
    return worldPoint + Size() / 2;
}

void Screen::SetCursor(std::string_view picturePath, Vec2 hotSpot) {
    World::Current().SetCursor(picturePath, hotSpot);
}

void Screen::SetDefaultCursor() {
    SetCursor("", {});
}

bool Input::WentDown() {
    return World::Current().pointer().WentDown();
}

bool Input::WentUp() {
    return World::Current().pointer().WentUp();
}

bool Input::IsHeld() {
    return World::Current().pointer().IsHeld();
}

Vec2 Input::Pointer() {
    return World::Current().pointer().ScreenPosition();
}

Vec2 Input::PointerInWorld() {
    return Screen::ToWorld(Pointer());
}

// Asks the device directly, since the World's pointer stands for a single finger or the mouse.
int Input::TouchCount() {
    return Device().input.TouchCount();
}

Ref<Node> Input::Selected() {
    return World::Current().pointer().Selected();
}

// Pictures are looked up in the catalog because they lie in baked pages and need no file of their
// own. The path is used as it stands, whereas TemplateExists goes through TemplateFile.
bool Resources::Exists(std::string_view path) {
    const auto hasFile = [&](std::string_view extension) {
        return Device().assets.Exists(std::string(path).append(extension));
    };
    return hasFile(".xml") || hasFile(".txt") || hasFile(".ogg") || World::Current().sprites().Find(path);
}

bool Resources::TemplateExists(std::string_view templatePath) {
    return Device().assets.Exists(TemplateFile(templatePath));
}

// When both files exist, the ".txt" one wins. An empty file still counts as found, because the
// test is for presence and not for content.
std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::string> text = Device().assets.Read(Format("{0}.txt", path));
    return text ? text : Device().assets.Read(Format("{0}.xml", path));
}

std::optional<XmlElement> Resources::LoadXml(std::string_view path) {
    const std::string file = Format("{0}.xml", path);
    const std::optional<std::string> text = Device().assets.Read(file);
    std::string error;
    std::optional<XmlElement> root = text ? ParseXml(*text, &error) : std::nullopt;
    // Only a document that was read but could not be parsed is logged. A missing one gives none
    // silently, so callers can probe for optional files.
    if (text && !root) {
        Log(Format("{0}:{1}", file, error));
    }
    return root;
}

std::optional<float> Resources::AudioLength(std::string_view path) {
    return Device().audio.ClipLength(path);
}

// Replaces the former source; an empty function brings back the fallback in TextById.
void Resources::SetTextSource(std::function<std::string(int)> source) {
    World::Current().textSource() = std::move(source);
}

std::string Resources::TextById(int id) {
    const auto& source = World::Current().textSource();
    // Without a source, id 7 gives "#7", so the text remains visible and traceable.
    return source ? source(id) : Format("#{0}", id);
}

}  // namespace engine
