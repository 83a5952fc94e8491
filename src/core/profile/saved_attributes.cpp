/*
 * Parses a saved document and turns its attributes into typed fields. An absent attribute leaves
 * its field as it was. Numbers pass through one shared check, which asserts on text that doesn't
 * read and then returns the fallback that the caller chose: the field's present value or zero.
 */
#include "core/profile/saved_attributes.h"

#include "core/analytics_bridge.h"
#include "core/assertion.h"
#include "engine/log.h"
#include "engine/text_utils.h"

namespace {

// The fallback is taken by value, so a caller can pass the very field that it is about to assign.
template <class Number>
Number Checked(std::optional<Number> parsed, std::string_view name, Number fallback) {
    myassert(parsed.has_value(), engine::Format("The saved \"{0}\" is not a number", name));
    return parsed.value_or(fallback);
}

}  // namespace

std::optional<engine::XmlElement> ParseSavedDocument(std::string_view text) {
    std::string error;
    std::optional<engine::XmlElement> root = engine::ParseXml(text, &error);
    if (!root) {
        AnalyticsBridge::CustomEvent("playerprefs_xml_exception");
        engine::Log("playerprefs xml broken!!! " + error);
    }
    return root;
}

void SavedAttributes::Read(std::string_view name, std::string& field) const {
    field = m_element.AttributeOr(name, field);
}

void SavedAttributes::Read(std::string_view name, bool& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        // " TRUE " reads as true, while "1" and "yes" read as false.
        field = engine::ToLower(engine::Trim(*text)) == "true";
    }
}

void SavedAttributes::Read(std::string_view name, int& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        // With 30 in the field, the text "abc" leaves it at 30.
        field = Checked(engine::ParseInt(*text), name, field);
    }
}

void SavedAttributes::Read(std::string_view name, long long& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        field = Checked(engine::ParseLong(*text), name, field);
    }
}

void SavedAttributes::Read(std::string_view name, float& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        field = Checked(engine::ParseFloat(*text), name, 0.0f);
    }
}

void SavedAttributes::Read(std::string_view name, double& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        field = Checked(engine::ParseDouble(*text), name, 0.0);
    }
}

void SavedAttributes::ReadTimer(std::string_view name, double& field) const {
    if (const std::string* text = m_element.Attribute(name)) {
        // "12,5" becomes "12.5" before it is parsed. Text with a comma between thousands must go
        // through `Read` instead.
        field = Checked(engine::ParseDouble(engine::ReplaceAll(*text, ",", ".")), name, 0.0);
    }
}
