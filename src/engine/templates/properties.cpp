/*
 * Turns the text of a component's XML attributes into typed fields and keeps track of which
 * attributes were asked for. The `Read` overloads here and `Choice` hand a parser to `ReadWith`,
 * which fetches the text through `Value` and writes the field only on success. `Value` ticks the
 * attribute off in `m_read`, so `ComplainOfUnread` makes sense only after the component has done
 * its reading.
 */
#include "engine/templates/properties.h"

#include "engine/templates/recipe.h"
#include "engine/templates/values.h"
#include "engine/text_utils.h"

#include <algorithm>

namespace engine {
namespace {

// An empty path is never a failure, so a template may write ""; only a non-empty path that finds
// nothing gives nullopt and is reported.
std::optional<Sprite> ParseSprite(std::string_view path) {
    const Sprite sprite = Sprite::Find(path);
    return sprite || path.empty() ? std::optional(sprite) : std::nullopt;
}

std::optional<std::vector<Sprite>> ParseSprites(std::string_view text) {
    std::vector<Sprite> sprites;
    for (const std::string& path : Words(text)) {
        const std::vector<Sprite> found =
            path.ends_with("/*") ? Sprite::InFolder(path.substr(0, path.size() - 2)) : std::vector{Sprite::Find(path)};
        if (found.empty() || !found.front()) {
            return std::nullopt;
        }
        sprites.insert(sprites.end(), found.begin(), found.end());
    }
    return sprites;
}

std::optional<std::vector<Color>> ParseColors(std::string_view text) {
    std::vector<Color> colors;
    for (const std::string& word : Words(text)) {
        const std::optional<Color> color = ParseColor(word);
        if (!color) {
            return std::nullopt;
        }
        colors.push_back(*color);
    }
    return colors;
}

}  // namespace

Properties::Properties(const ComponentRecipe& recipe, Ref<Node> node)
    : m_recipe(recipe), m_node(node), m_read(recipe.element.attributes.size()) {}

const std::string* Properties::Value(std::string_view name) const {
    const std::vector<XmlAttribute>& attributes = m_recipe.element.attributes;
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    if (found == attributes.end()) {
        return nullptr;
    }
    // Marked before any parsing, so a value that can't be read isn't reported a second time as
    // unknown. `Has` comes through here too and counts as reading.
    m_read[found - attributes.begin()] = true;
    return &found->value;
}

// A parser may return a plain value instead of an optional, which then always counts as success.
// On failure the field keeps what it had.
template <class T, class Parse>
void Properties::ReadWith(std::string_view name, T& field, Parse parse) const {
    if (const std::string* text = Value(name)) {
        if (std::optional<T> value = parse(*text)) {
            field = std::move(*value);
        } else {
            Complain(Format("cannot read or find {0}=\"{1}\"", name, *text));
        }
    }
}

void Properties::Read(std::string_view name, std::string& field) const {
    ReadWith(name, field, [](const std::string& text) { return text; });
}

void Properties::Read(std::string_view name, bool& field) const {
    ReadWith(name, field, ParseSwitch);
}

void Properties::Read(std::string_view name, int& field) const {
    ReadWith(name, field, ParseInt);
}

void Properties::Read(std::string_view name, float& field) const {
    ReadWith(name, field, ParseFloat);
}

void Properties::Read(std::string_view name, Vec2& field) const {
    ReadWith(name, field, ParseVec2);
}

void Properties::Read(std::string_view name, Color& field) const {
    ReadWith(name, field, ParseColor);
}

void Properties::Read(std::string_view name, Sprite& field) const {
    ReadWith(name, field, ParseSprite);
}

void Properties::Read(std::string_view name, std::vector<std::string>& field) const {
    ReadWith(name, field, Words);
}

void Properties::Read(std::string_view name, std::vector<Color>& field) const {
    ReadWith(name, field, ParseColors);
}

void Properties::Read(std::string_view name, std::vector<Sprite>& field) const {
    ReadWith(name, field, ParseSprites);
}

int Properties::Choice(std::string_view name, std::initializer_list<std::string_view> choices, int fallback) const {
    // The result is the position in the list: with choices "left", "center" and "right", the text
    // "center" gives 1. `fallback` is a local copy that serves as the field, so it comes back
    // unchanged when the attribute is absent or matches nothing.
    ReadWith(name, fallback, [&](std::string_view text) {
        const auto* found = std::ranges::find(choices, text);
        return found == choices.end() ? std::nullopt : std::optional(static_cast<int>(found - choices.begin()));
    });
    return fallback;
}

Ref<Node> Properties::ResolveNode(std::string_view path) const {
    const Ref<Node> found = ResolvePath(*m_node, path);
    if (!found) {
        Complain(Format("there is no node \"{0}\"", path));
    }
    return found;
}

void Properties::Complain(std::string_view what) const {
    ReportAt(m_recipe.where, Format("<{0}>: {1}", m_recipe.element.name, what));
}

void Properties::ComplainOfUnread() const {
    for (std::size_t i = 0; i < m_read.size(); ++i) {
        if (!m_read[i]) {
            Complain(Format("unknown attribute \"{0}\"", m_recipe.element.attributes[i].name));
        }
    }
}

}  // namespace engine
