#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An XML element as a plain value: its attributes and child elements in document order. Text between elements and
/// comments are dropped.
struct XmlElement {
    std::string name{};
    std::vector<XmlAttribute> attributes{};
    std::vector<XmlElement> children{};
    int line = 0;

    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
    /// The attribute's value, or null.
    const std::string* Attribute(std::string_view attributeName) const;
    std::string AttributeOr(std::string_view attributeName, std::string_view fallback = "") const;

    /// Replaces the attribute, or adds it after the others.
    XmlElement& Set(std::string_view attributeName, std::string value);
    /// The reference holds until the next child is added.
    XmlElement& AddChild(std::string childName);
};

/// The document's root element; none when the text is not well formed, and then `error` gets "line: reason".
std::optional<XmlElement> ParseXml(std::string_view text, std::string* error = nullptr);

/// A whole document, with the declaration of version "1.0" and encoding "UTF-8".
std::string WriteXml(const XmlElement& root, bool indented = false);

}  // namespace engine
