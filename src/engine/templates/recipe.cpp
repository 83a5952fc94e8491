/*
 * Works XML template files into a tree of `NodeRecipe`. `ReadRecipe` starts a `RecipeReader` for
 * the outer file; the reader gets the parsed XML from the shared `Documents`, fills in parameters
 * on a copy and walks the elements with `ReadNode`. A `<use>` starts another reader one level
 * deeper, and its result is the base over which `Apply` lays what is written at the place of use,
 * so the outer template has the last word. `ResolvePath` serves a later stage, when real nodes
 * exist.
 */
#include "engine/templates/recipe.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/templates/values.h"
#include "engine/text_utils.h"
#include "engine/world.h"
#include "platform/assets.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <filesystem>
#include <span>

namespace engine {
namespace {

using Parameters = std::map<std::string, std::string>;

/// Only a template that nests itself gets this deep.
constexpr int kMaxNesting = 16;

/// The elements that stand for a node with one component.
const std::map<std::string, std::string> kShorthands{{"image", "Image"}, {"text", "Text"}, {"particles", "Particles"}};

template <class Field, class Value>
bool Assign(Field& field, const std::optional<Value>& value) {
    if (value) {
        field = *value;
    }
    return value.has_value();
}

// Each letter switches its own axis on: "x" gives {1, 0} and "xy" gives {1, 1}. An empty value
// gives {0, 0}, which lets an override undo an inherited stretch.
bool ReadStretch(NodeRecipe& node, const std::string& value) {
    node.stretch = {Contains(value, "x") ? 1.0f : 0.0f, Contains(value, "y") ? 1.0f : 0.0f};
    return value.empty() || value == "x" || value == "y" || value == "xy";
}

bool ReadSorting(NodeRecipe& node, const std::string& value) {
    const std::vector<std::string> words = Words(value);
    if (words.size() > 2 || (!words.empty() && !World::Current().HasSortingLayer(words[0]))) {
        return false;
    }
    node.sortingLayer = words.empty() ? "" : words[0];
    // A layer given alone means order 0, so an override of "ui" also resets the order that an
    // inherited "ui 3" had set.
    return Assign(node.sortingOrder, ParseInt(words.size() == 2 ? words[1] : "0"));
}

using AttributeReader = bool (*)(NodeRecipe&, const std::string&);

template <auto Field, auto Parse>
bool ReadField(NodeRecipe& node, const std::string& value) {
    return Assign(node.*Field, Parse(value));
}

template <auto Field>
bool ReadText(NodeRecipe& node, const std::string& value) {
    node.*Field = value;
    return true;
}

// Decides whom an attribute belongs to: a name listed here never goes on from a node's element to
// its image, text or particles, so a new entry takes that name away from them.
const std::map<std::string, AttributeReader> kNodeAttributes{
    {"name", ReadText<&NodeRecipe::name>},
    {"tag", ReadText<&NodeRecipe::tag>},
    {"layer", ReadText<&NodeRecipe::layer>},
    {"pos", ReadField<&NodeRecipe::position, ParseVec2>},
    {"size", ReadField<&NodeRecipe::size, ParseVec2>},
    {"pivot", ReadField<&NodeRecipe::pivot, ParseVec2>},
    {"scale", ReadField<&NodeRecipe::scale, ParseVec2>},
    {"angle", ReadField<&NodeRecipe::angle, ParseFloat>},
    {"anchor", ReadField<&NodeRecipe::anchor, ParseVec2>},
    {"alpha", ReadField<&NodeRecipe::alpha, ParseFloat>},
    {"active", ReadField<&NodeRecipe::active, ParseSwitch>},
    {"interactable", ReadField<&NodeRecipe::interactable, ParseSwitch>},
    {"blocks-pointer", ReadField<&NodeRecipe::blocksPointer, ParseSwitch>},
    {"solid", ReadField<&NodeRecipe::solid, ParseSwitch>},
    {"stretch", ReadStretch},
    {"sorting", ReadSorting},
};

// Takes the first child that matches at each level; a later sibling of the same name isn't tried.
// When the names run out, `node` is the target.
NodeRecipe* FindChild(NodeRecipe& node, std::span<const std::string> names) {
    if (names.empty()) {
        return &node;
    }
    const auto child = std::ranges::find(node.children, names.front(), &NodeRecipe::name);
    return child == node.children.end() ? nullptr : FindChild(*child, names.subspan(1));
}

/// As `Node::Search` does.
NodeRecipe* Search(NodeRecipe& root, std::string_view path) {
    const std::vector<std::string> names = Split(path, '/');
    // Breadth first, so the shallowest match wins: for "icon", a direct child of the root is found
    // before an icon inside an earlier sibling. The pointers hold because the tree doesn't change
    // during the search.
    for (std::deque<NodeRecipe*> waiting{&root}; !waiting.empty(); waiting.pop_front()) {
        if (NodeRecipe* found = FindChild(*waiting.front(), names)) {
            return found;
        }
        for (NodeRecipe& child : waiting.front()->children) {
            waiting.push_back(&child);
        }
    }
    return nullptr;
}

/// Reads one file, with the parameters that the template which nests it has given.
class RecipeReader {
public:
    RecipeReader(std::string file, Documents& documents, int nesting)
        : m_file(std::move(file)), m_documents(documents), m_nesting(nesting) {}

    std::optional<NodeRecipe> Read(Parameters given, std::string_view askedBy) {
        const XmlElement* source = m_documents.Read(m_file, askedBy);
        if (!source) {
            return std::nullopt;
        }
        m_parameters = std::move(given);
        for (const XmlElement& child : source->children) {
            if (child.name == "param") {
                // Emplacing keeps a value that was given, so these are only defaults. They are
                // worked out in order and may use earlier ones: after side="10", wide="${side}0"
                // becomes "100", or "200" when the caller gives side as "20".
                m_parameters.try_emplace(child.AttributeOr("name"), Substituted(child.AttributeOr("value"), child));
            }
        }
        // A copy, because the parsed document is shared between uses of the file, which may have
        // different parameters.
        XmlElement root = *source;
        Substitute(root);
        if (!root.Attribute("name")) {
            // The root of "prefabs/coin.xml" is called "coin" by default. A name on the `<use>`
            // that nests it still wins, as that is applied later.
            root.Set("name", std::filesystem::path(m_file).stem());
        }
        // A root that is itself a `<use>` hands all its parameters on to its base.
        return ReadNode(root, m_parameters);
    }

private:
    void Complain(const XmlElement& element, std::string_view what) const { ReportAt(Where(m_file, element), what); }

    std::string Substituted(std::string text, const XmlElement& element) const {
        if (!Contains(text, "${")) {
            return text;
        }
        for (const auto& [name, value] : m_parameters) {
            text = ReplaceAll(text, "${" + name + "}", value);
        }
        if (Contains(text, "${")) {
            Complain(element, Format("unknown parameter in \"{0}\"", text));
        }
        return text;
    }

    void Substitute(XmlElement& element) const {
        for (XmlAttribute& attribute : element.attributes) {
            attribute.value = Substituted(attribute.value, element);
        }
        for (XmlElement& child : element.children) {
            Substitute(child);
        }
    }

    // Chooses what the node starts from, then lays the element over it: the finished base for a
    // `<use>`, one component without attributes for a shorthand, a blank node otherwise. An empty
    // result makes the parent leave the element out with all it holds.
    std::optional<NodeRecipe> ReadNode(const XmlElement& element, Parameters parameters = {}) {
        std::optional<NodeRecipe> node = NodeRecipe();
        if (element.name == "use") {
            node = ReadNested(element, std::move(parameters));
        } else if (const auto shorthand = kShorthands.find(element.name); shorthand != kShorthands.end()) {
            node->components.push_back({Where(m_file, element), {.name = shorthand->second}});
        } else if (element.name != "node" && element.name != "scene") {
            Complain(element, Format("unknown element <{0}>", element.name));
            return std::nullopt;
        }
        if (node) {
            Apply(element, *node);
        }
        return node;
    }

    std::optional<NodeRecipe> ReadNested(const XmlElement& use, Parameters parameters) {
        // The outer file is level 0 and each nested reader adds 1, so sixteen levels may sit below
        // it. Without the limit, a template that uses itself would recurse until the stack ran
        // out.
        if (m_nesting == kMaxNesting) {
            Complain(use, "a template nests itself");
            return std::nullopt;
        }
        for (const XmlElement& child : use.children) {
            if (child.name == "param") {
                // These values already have this file's parameters filled in. Except for a `<use>`
                // at the root, they are all that the nested template is given.
                parameters.try_emplace(child.AttributeOr("name"), child.AttributeOr("value"));
            }
        }
        return RecipeReader(TemplateFile(use.AttributeOr("template")), m_documents, m_nesting + 1)
            .Read(std::move(parameters), Where(m_file, use));
    }

    /// Lays an element's attributes, components and children over what the node has so far.
    void Apply(const XmlElement& element, NodeRecipe& node) {
        for (const XmlAttribute& attribute : element.attributes) {
            if (attribute.name != (element.name == "set" ? "node" : "template")) {
                ApplyAttribute(element, attribute, node);
            }
        }
        // Counted before the children are read, so that components written side by side don't
        // merge with each other: two `<BoxCollider>` on a bare node stay two.
        const std::size_t inherited = node.components.size();
        for (const XmlElement& child : element.children) {
            // A capital initial marks a component. Document order matters below: a `<set>` finds
            // only nodes that were laid down before it. The cast is needed because `isupper` is
            // undefined for negative values.
            if (std::isupper(static_cast<unsigned char>(child.name.front()))) {
                ApplyComponent(child, node, inherited);
            } else if (child.name == "set") {
                ApplyInside(child, node);
            } else if (child.name != "param") {
                if (std::optional<NodeRecipe> made = ReadNode(child)) {
                    node.children.push_back(std::move(*made));
                }
            }
        }
    }

    void ApplyAttribute(const XmlElement& element, const XmlAttribute& attribute, NodeRecipe& node) const {
        if (const auto reader = kNodeAttributes.find(attribute.name); reader != kNodeAttributes.end()) {
            if (!reader->second(node, attribute.value)) {
                Complain(element, Format("cannot read {0}=\"{1}\"", attribute.name, attribute.value));
            }
            return;
        }
        // What isn't the node's belongs to the image, text or particles that it shows.
        for (ComponentRecipe& component : node.components) {
            // Attributes are applied before child elements, so this sees only components that the
            // node already had, and the first that fits takes the value. `where` moves along, so
            // that a later complaint points to the override.
            if (kShorthands.contains(ToLower(component.element.name))) {
                component.element.Set(attribute.name, attribute.value);
                component.where = Where(m_file, element);
                return;
            }
        }
        Complain(element, Format("a node has no attribute \"{0}\"", attribute.name));
    }

    // Merges into the first inherited component of the same type, or adds a new one when there is
    // none. With one `BoxCollider` in the base, each `<BoxCollider>` laid over it in the same
    // element therefore changes that same one.
    void ApplyComponent(const XmlElement& element, NodeRecipe& node, std::size_t inherited) const {
        std::size_t index = 0;
        while (index < inherited && node.components[index].element.name != element.name) {
            ++index;
        }
        ComponentRecipe& component = index < inherited ? node.components[index] : node.components.emplace_back();
        component.where = Where(m_file, element);
        component.element.name = element.name;
        // Overrides replace the value, but with clips "walk" inherited and "run" written here the
        // result is "walk run".
        for (const auto& [name, value] : element.attributes) {
            // Files of clips add up, as clips do.
            component.element.Set(name, name == "clips" ? component.element.AttributeOr(name) + " " + value : value);
        }
        for (const XmlElement& child : element.children) {
            component.children.push_back({m_file, child});
        }
    }

    void ApplyInside(const XmlElement& set, NodeRecipe& node) {
        const std::string path = set.AttributeOr("node");
        if (NodeRecipe* target = Search(node, path)) {
            // `Apply` adds only to the target and below it, so the pointer stays good. A `<set>`
            // inside this one searches from the target.
            Apply(set, *target);
        } else {
            Complain(set, Format("there is no node \"{0}\" to set", path));
        }
    }

    std::string m_file;
    Documents& m_documents;
    int m_nesting;
    Parameters m_parameters;
};

}  // namespace

const XmlElement* Documents::Read(const std::string& file, std::string_view askedBy) {
    if (const auto known = m_roots.find(file); known != m_roots.end()) {
        return &known->second;
    }
    const std::optional<std::string> text = Device().assets.Read(file);
    if (!text) {
        ReportAt(askedBy, Format("there is no file \"{0}\"", file));
        return nullptr;
    }
    std::string error;
    std::optional<XmlElement> root = ParseXml(*text, &error);
    if (!root) {
        ReportError(Format("{0}:{1}", file, error));
        return nullptr;
    }
    // Map entries don't move, so pointers given out earlier survive the adding of other files.
    // Failures aren't stored, so asking again tries and reports again.
    return &(m_roots[file] = std::move(*root));
}

std::optional<NodeRecipe> ReadRecipe(const std::string& file, Documents& documents) {
    return RecipeReader(file, documents, 0).Read({}, "template");
}

std::string TemplateFile(std::string_view templatePath) {
    // Both "ui/coin" and "prefabs/ui/coin" give "prefabs/ui/coin.xml".
    return Format(templatePath.starts_with("prefabs/") ? "{0}.xml" : "prefabs/{0}.xml", templatePath);
}

Ref<Node> ResolvePath(Node& from, std::string_view path) {
    if (path == "." || path.empty()) {
        return &from;
    }
    if (path.starts_with('/')) {
        return Scene::Find(path.substr(1));
    }
    if (path == ".." || path.starts_with("../")) {
        const Ref<Node> parent = from.Parent();
        // "../icon" loses three characters and goes on as "icon" from the parent. ".." has only
        // two, so `min` keeps `substr` from throwing and leaves an empty path, which means the
        // parent itself. A node without a parent goes on from the scene's root.
        return ResolvePath(parent ? *parent : *Scene::Root(), path.substr(std::min<std::size_t>(path.size(), 3)));
    }
    return from.Search(path);
}

std::string Where(std::string_view file, const XmlElement& element) {
    return Format("{0}:{1}", file, element.line);
}

void ReportAt(std::string_view where, std::string_view what) {
    ReportError(Format("{0}: {1}", where, what));
}

}  // namespace engine
