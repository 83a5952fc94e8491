#pragma once

#include "engine/node.h"
#include "engine/templates/recipe.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Builds nodes from template and scene files, each of which it reads once.
///
/// Building goes in three rounds over the whole tree: make the nodes and components, load the components, wake them.
/// So a component can name any node of its template, and finds every other component loaded when it wakes.
class TemplateLibrary {
public:
    Ref<Node> Instantiate(std::string_view templatePath, Node& parent);
    void BuildScene(std::string_view path, Node& root);

    /// Lets a component read a recipe, if it has one.
    static void Load(Component& component, const ComponentRecipe* recipe);

    Documents& documents() { return m_documents; }

private:
    const NodeRecipe* Recipe(const std::string& file);
    /// Gives the last of the nodes it made.
    static Ref<Node> Build(std::span<const NodeRecipe> recipes, Node& parent);
    static Node& MakeNode(const NodeRecipe& recipe, Node& parent, std::vector<Ref<Component>>& components);

    Documents m_documents;
    std::map<std::string, NodeRecipe> m_recipes;
};

}  // namespace engine
