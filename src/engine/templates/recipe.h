#pragma once

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/xml.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

struct SourcedElement {
    std::string file;
    XmlElement element;
};

/// One component of a template, with every override merged in.
struct ComponentRecipe {
    /// What the component makes of its recipe, such as its clips: built from `arguments` once, and then shared.
    template <class T, class... Arguments>
    std::shared_ptr<const T> Parsed(const Arguments&... arguments) const {
        if (!parsed) {
            parsed = std::make_shared<const T>(arguments...);
        }
        return std::static_pointer_cast<const T>(parsed);
    }

    std::string where;   // "file:line"
    XmlElement element;  // its name is the component's type; its children are kept apart, with their files
    std::vector<SourcedElement> children{};
    mutable std::shared_ptr<const void> parsed{};
};

/// One node of a template, with nested templates, parameters and overrides all worked in.
struct NodeRecipe {
    std::string name;
    std::string tag;
    std::string layer;
    Vec2 position;
    std::optional<Vec2> size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    float angle = 0;
    std::optional<Vec2> anchor;
    Vec2 stretch;
    float alpha = 1;
    std::string sortingLayer;  // empty: it draws with its parent
    int sortingOrder = 0;
    bool active = true;
    bool interactable = true;
    bool blocksPointer = true;
    bool solid = false;
    std::vector<ComponentRecipe> components;
    std::vector<NodeRecipe> children;
};

/// The XML files of templates, each parsed once.
class Documents {
public:
    /// Null, after an error that names `askedBy`, when the file is missing or not well formed.
    const XmlElement* Read(const std::string& file, std::string_view askedBy);

private:
    std::map<std::string, XmlElement> m_roots;
};

/// Works a template or scene file out. Mistakes are reported and skipped; none when the file can't be read at all.
std::optional<NodeRecipe> ReadRecipe(const std::string& file, Documents& documents);

/// The file that a template path stands for.
std::string TemplateFile(std::string_view templatePath);

/// The node that a path in a template names, seen from `from`; none when there is none.
Ref<Node> ResolvePath(Node& from, std::string_view path);

std::string Where(std::string_view file, const XmlElement& element);
void ReportAt(std::string_view where, std::string_view what);

}  // namespace engine
