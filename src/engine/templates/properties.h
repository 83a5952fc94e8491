#pragma once

#include "engine/math.h"
#include "engine/node.h"
#include "engine/sprite.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ComponentRecipe;

/// The attributes of one component in a template, as `Component::Load` sees them.
///
/// `Read` leaves the field alone when the attribute is absent. A value that doesn't parse, a path that leads nowhere
/// and an attribute that nobody read are each reported with the template's file and line.
class Properties {
public:
    Properties(const ComponentRecipe& recipe, Ref<Node> node);

    bool Has(std::string_view name) const { return Value(name) != nullptr; }

    void Read(std::string_view name, std::string& field) const;
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, float& field) const;
    /// One number stands for both.
    void Read(std::string_view name, Vec2& field) const;
    void Read(std::string_view name, Color& field) const;
    void Read(std::string_view name, Sprite& field) const;
    void Read(std::string_view name, std::vector<std::string>& field) const;
    void Read(std::string_view name, std::vector<Color>& field) const;
    /// A name that ends in "/*" stands for every picture in that folder.
    void Read(std::string_view name, std::vector<Sprite>& field) const;

    /// The node at the path that the attribute gives, or the component `T` on it.
    template <class T>
    void Read(std::string_view name, Ref<T>& field) const {
        if (const std::string* path = Value(name)) {
            field = Resolve<T>(*path);
        }
    }
    template <class T>
    void Read(std::string_view name, std::vector<Ref<T>>& field) const {
        std::vector<std::string> paths;
        Read(name, paths);
        for (const std::string& path : paths) {
            field.push_back(Resolve<T>(path));
        }
    }

    /// An enumeration that counts from 0, written as one of `choices`.
    template <class Enum>
    void Read(std::string_view name, Enum& field, std::initializer_list<std::string_view> choices) const {
        field = static_cast<Enum>(Choice(name, choices, static_cast<int>(field)));
    }

    /// Reports a mistake in this component's element.
    void Complain(std::string_view what) const;
    void ComplainOfUnread() const;
    const ComponentRecipe& Recipe() const { return m_recipe; }

private:
    const std::string* Value(std::string_view name) const;
    int Choice(std::string_view name, std::initializer_list<std::string_view> choices, int fallback) const;
    Ref<Node> ResolveNode(std::string_view path) const;
    template <class T, class Parse>
    void ReadWith(std::string_view name, T& field, Parse parse) const;

    template <class T>
    Ref<T> Resolve(const std::string& path) const {
        const Ref<Node> target = ResolveNode(path);
        if constexpr (std::is_same_v<T, Node>) {
            return target;
        } else {
            const Ref<T> component = target ? target->Get<T>() : Ref<T>();
            if (target && !component) {
                Complain("\"" + path + "\" lacks the component that is asked of it");
            }
            return component;
        }
    }

    const ComponentRecipe& m_recipe;
    Ref<Node> m_node;
    mutable std::vector<bool> m_read;
};

}  // namespace engine
