/*
 * Builds live nodes from recipes and picks each component's factory by the name of its element.
 * `Recipe` reads a file on first demand, settles its sizes and stores it; `Build` then makes the
 * tree with `MakeNode`, loads the collected components and hands them to the world to wake.
 * Components point into the stored recipes instead of copying them, so a recipe has to stay in
 * place while components made from it may use it.
 */
#include "engine/templates/template_library.h"

#include "engine/prelude.h"
#include "engine/widgets/pointer_capture.h"
#include "engine/widgets/veil.h"
#include "engine/world.h"

namespace engine {
namespace {

using Factories = std::map<std::string, ComponentFactory, std::less<>>;

const Factories kEngineComponents{
    {"Animator", MakeComponent<Animator>},
    {"AudioSource", MakeComponent<AudioSource>},
    {"BoxCollider", MakeComponent<BoxCollider>},
    {"Button", MakeComponent<Button>},
    {"Image", MakeComponent<Image>},
    {"Mask", MakeComponent<Mask>},
    {"Particles", MakeComponent<Particles>},
    {"PointerCapture", MakeComponent<PointerCapture>},
    {"Stack", MakeComponent<Stack>},
    {"Text", MakeComponent<Text>},
    {"Veil", MakeComponent<Veil>},
};

// Created on the first call, so registering works even from static initialisers in other files,
// whose order isn't fixed.
Factories& GameComponents() {
    static Factories factories;
    return factories;
}

/// Null when the component is not to be made.
ComponentFactory FactoryFor(const ComponentRecipe& recipe) {
    const std::string& type = recipe.element.name;
    // The engine's table comes first, so a game component can't take over one of its names. With
    // `engineComponentsOnly` on, other names are skipped without a report.
    if (const auto found = kEngineComponents.find(type); found != kEngineComponents.end()) {
        return found->second;
    }
    if (World::Current().options().engineComponentsOnly) {
        return nullptr;
    }
    if (const auto found = GameComponents().find(type); found != GameComponents().end()) {
        return found->second;
    }
    ReportAt(recipe.where, Format("unknown component <{0}>", type));
    return nullptr;
}

/// A node without a size takes its sprite's, except along an axis that follows its parent.
void SettleSizes(NodeRecipe& node) {
    for (const ComponentRecipe& component : node.components) {
        if (!node.size && component.element.name == "Image") {
            // A 64 by 32 picture on a node that stretches along x settles at {0, 32}, and
            // `MakeNode` adds the parent's width later. Overrides are merged by now, so an
            // overriding sprite decides the size.
            node.size = Sprite::Find(component.element.AttributeOr("sprite")).Size() * (Vec2{1, 1} - node.stretch);
        }
    }
    for (NodeRecipe& child : node.children) {
        SettleSizes(child);
    }
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // The first registration of a name holds; a second one changes nothing and gives false.
    return GameComponents().emplace(name, factory).second;
}

Ref<Node> TemplateLibrary::Instantiate(std::string_view templatePath, Node& parent) {
    const NodeRecipe* recipe = Recipe(TemplateFile(templatePath));
    return recipe ? Build({recipe, 1}, parent) : nullptr;
}

void TemplateLibrary::BuildScene(std::string_view path, Node& root) {
    if (const NodeRecipe* scene = Recipe(Format("{0}.xml", path))) {
        // Only the children are built: the given root stands in for the scene element, whose own
        // attributes and components aren't applied.
        Build(scene->children, root);
    }
}

const NodeRecipe* TemplateLibrary::Recipe(const std::string& file) {
    if (const auto known = m_recipes.find(file); known != m_recipes.end()) {
        return &known->second;
    }
    std::optional<NodeRecipe> recipe = ReadRecipe(file, m_documents);
    if (!recipe) {
        return nullptr;
    }
    SettleSizes(*recipe);
    return &(m_recipes[file] = std::move(*recipe));
}

Ref<Node> TemplateLibrary::Build(std::span<const NodeRecipe> recipes, Node& parent) {
    Ref<Node> last;
    std::vector<Ref<Component>> components;
    for (const NodeRecipe& recipe : recipes) {
        last = &MakeNode(recipe, parent, components);
    }
    for (const Ref<Component>& component : components) {
        Load(*component, component->m_recipe);
    }
    World::Current().Wake(components);
    return last;
}

Node& TemplateLibrary::MakeNode(const NodeRecipe& recipe, Node& parent, std::vector<Ref<Component>>& components) {
    Node& node = parent.AddChild(recipe.name);
    node.m_tag = recipe.tag;
    node.m_layer = recipe.layer;
    node.m_pivot = recipe.pivot;
    node.m_scale = recipe.scale;
    node.m_angle = recipe.angle;
    node.m_anchor = recipe.anchor;
    node.m_stretch = recipe.stretch;
    // Size and stretch add up: size {-20, 50} with stretch {1, 0} in a parent of {300, 200} gives
    // {280, 50}. This needs the parent's final size, so a node's children are made after its own
    // fields are set.
    node.m_size = recipe.size.value_or(Vec2{}) + parent.m_size * recipe.stretch;
    node.m_alpha = recipe.alpha;
    node.m_interactable = recipe.interactable;
    node.m_blocksPointer = recipe.blocksPointer;
    node.SetAnchoredPosition(recipe.position);
    node.SetActive(recipe.active);
    if (!recipe.sortingLayer.empty()) {
        node.SetSorting(recipe.sortingLayer, recipe.sortingOrder);
    }
    if (recipe.solid) {
        node.MakeSolid();
    }
    for (const ComponentRecipe& componentRecipe : recipe.components) {
        if (const ComponentFactory factory = FactoryFor(componentRecipe)) {
            components.emplace_back(&node.Attach(factory))->m_recipe = &componentRecipe;
        }
    }
    for (const NodeRecipe& child : recipe.children) {
        MakeNode(child, node, components);
    }
    return node;
}

void TemplateLibrary::Load(Component& component, const ComponentRecipe* recipe) {
    // `Build` passes the recipe that is already set, but other callers may bring a different one.
    // Null clears it and loads nothing.
    component.m_recipe = recipe;
    if (recipe) {
        const Properties properties(*recipe, component.node());
        Guarded([&] { component.Load(properties); });
        // Has to follow `Load`, because until then each attribute still counts as unread.
        properties.ComplainOfUnread();
    }
}

}  // namespace engine
