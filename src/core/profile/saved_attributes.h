#pragma once

#include "engine/xml.h"

#include <optional>
#include <string>
#include <string_view>

/// The root of a saved document; none, after a log line and an analytics event, when it is not well formed.
std::optional<engine::XmlElement> ParseSavedDocument(std::string_view text);

/// Reads the attributes of a saved element into fields. One that is absent leaves its field alone.
///
/// A value that doesn't read gives an assertion that names it. A whole number then keeps what it had, and a fraction
/// becomes 0.
class SavedAttributes {
public:
    explicit SavedAttributes(const engine::XmlElement& element) : m_element(element) {}

    void Read(std::string_view name, std::string& field) const;
    /// Anything but "True", in any letter case, is false.
    void Read(std::string_view name, bool& field) const;
    void Read(std::string_view name, int& field) const;
    void Read(std::string_view name, long long& field) const;
    /// A comma separates thousands.
    void Read(std::string_view name, float& field) const;
    void Read(std::string_view name, double& field) const;
    /// A comma is a decimal point, as older versions wrote these in the device's own format.
    void ReadTimer(std::string_view name, double& field) const;

private:
    const engine::XmlElement& m_element;
};
