#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace platform {

class Disk;

using StoreValues = std::map<std::string, std::string, std::less<>>;

/// The store's two files: the newest values and the previous good ones, each with a checksum.
///
/// Whichever step of a save fails, or is cut off by a power cut, the next load gives the old values or the new.
class StoreFile {
public:
    static constexpr const char* kCurrentName = "store.dat";
    static constexpr const char* kPreviousName = "store.previous.dat";

    StoreFile(std::filesystem::path folder, Disk& disk);

    /// A damaged file is set aside and the previous one used. Throws `std::system_error` when a file is there but
    /// cannot be read: starting afresh would write over the player's progress.
    StoreValues Load();

    /// Throws `std::system_error` when the disk refuses.
    void Save(const StoreValues& values);

private:
    std::filesystem::path m_folder;
    Disk& m_disk;
    bool m_currentIsGood = false;  // only a good file may replace the previous one
};

}  // namespace platform
