#pragma once

#include "engine/xml.h"

#include <optional>
#include <string>

/// Saved documents as plain files, outside the key-value store.

/// None when the file cannot be opened.
std::optional<std::string> ReadSaveFile(const std::string& path);
/// Replaces the file of that name in the game's data folder. False when it could not be written.
bool SaveXmlToFile(const std::string& fileToSaveName, const engine::XmlElement& doc);
/// False, after a log line and an assertion, when the file doesn't parse.
bool IsFileValidXml(const std::string& fileName);
