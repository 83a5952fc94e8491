/*
 * Moves whole documents to and from disk in binary mode, so that line ends pass through unchanged.
 */
#include "core/profile/save_files.h"

#include "core/assertion.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "platform/device.h"
#include "platform/system.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadSaveFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // An empty file gives empty text, not none.
    return (std::ostringstream() << file.rdbuf()).str();
}

bool SaveXmlToFile(const std::string& fileToSaveName, const engine::XmlElement& doc) {
    std::ofstream file(engine::Device().system.DataFolder() + "/" + fileToSaveName, std::ios::binary);
    // Without the flush, bytes could still sit in the buffer, and a failure to write them out
    // would come too late for the result.
    return bool(file << engine::WriteXml(doc) << std::flush);
}

bool IsFileValidXml(const std::string& fileName) {
    std::string error;
    const bool valid = engine::ParseXml(ReadSaveFile(fileName).value_or(""), &error).has_value();
    if (!valid) {
        engine::Log("Save file broken!!! " + error);
    }
    return myassert(valid);
}
