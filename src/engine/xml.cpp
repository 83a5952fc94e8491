/*
 * Converts XML text to a tree of `XmlElement` values and back, with pugixml doing the parsing and
 * printing. `ParseXml` copies the parsed document into plain values through the recursive `Read`,
 * so the result doesn't depend on the pugixml document, and `WriteXml` builds such a document
 * again through `Write`. Lookups by name take the first match, and `Set` changes that same one.
 */
#include "engine/xml.h"

#include "engine/text_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Far beyond any real document; it keeps a hostile one from using up the stack.
constexpr int kMaxDepth = 64;

/// Turns offsets into line numbers, for offsets that never go back.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : m_text(text) {}

    int LineAt(std::ptrdiff_t offset) {
        const std::ptrdiff_t end = std::clamp(offset, m_offset, std::ssize(m_text));
        m_line += static_cast<int>(std::count(m_text.begin() + m_offset, m_text.begin() + end, '\n'));
        m_offset = end;
        return m_line;
    }

private:
    std::string_view m_text;
    std::ptrdiff_t m_offset = 0;
    int m_line = 1;
};

XmlElement Read(pugi::xml_node source, LineCounter& lines, int depth) {
    // The line is taken before the children are read, because `lines` can't go back.
    XmlElement element{.name = source.name(), .line = lines.LineAt(source.offset_debug())};
    for (const pugi::xml_attribute attribute : source.attributes()) {
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : source.children()) {
        // The root has depth 0, so elements down to depth 64 are kept and deeper ones are left out
        // without an error.
        if (child.type() == pugi::node_element && depth < kMaxDepth) {
            element.children.push_back(Read(child, lines, depth + 1));
        }
    }
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node target = parent.append_child(element.name.c_str());
    for (const XmlAttribute& attribute : element.attributes) {
        target.append_attribute(attribute.name.c_str()) = attribute.value.c_str();
    }
    for (const XmlElement& child : element.children) {
        Write(child, target);
    }
}

}  // namespace

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

const std::string* XmlElement::Attribute(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlElement::AttributeOr(std::string_view attributeName, std::string_view fallback) const {
    const std::string* value = Attribute(attributeName);
    // An attribute that is present but empty wins over the fallback.
    return value ? *value : std::string(fallback);
}

XmlElement& XmlElement::Set(std::string_view attributeName, std::string value) {
    const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attributeName), std::move(value)});
    } else {
        found->value = std::move(value);
    }
    return *this;
}

XmlElement& XmlElement::AddChild(std::string childName) {
    return children.emplace_back(XmlElement{.name = std::move(childName)});
}

std::optional<XmlElement> ParseXml(std::string_view text, std::string* error) {
    pugi::xml_document document;
    // pugixml parses a copy of its own, so `text` stays as it was for `LineCounter`. A text
    // without any element counts as an error, so `document_element` exists on success.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    LineCounter lines(text);
    if (!result) {
        if (error) {
            *error = Format("{0}: {1}", lines.LineAt(result.offset), result.description());
        }
        return std::nullopt;
    }
    return Read(document.document_element(), lines, 0);
}

std::string WriteXml(const XmlElement& root, bool indented) {
    pugi::xml_document document;
    // Without a declaration in the document, `save` would print one that lacks the encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    Write(root, document);

    std::ostringstream text;
    document.save(text, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return std::move(text).str();
}

}  // namespace engine
