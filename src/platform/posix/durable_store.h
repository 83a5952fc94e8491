#pragma once

#include "platform/key_value_store.h"
#include "platform/posix/disk.h"
#include "platform/posix/store_file.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

/// The key-value store in the player's data folder. A thread of its own does the writing, so the disk never holds up a
/// frame; a write that fails is logged and tried again. Whatever is unwritten is flushed when the store goes.
class DurableStore : public KeyValueStore {
public:
    /// Throws `std::runtime_error` when the folder cannot be used, or when another running game is using it.
    DurableStore(const std::filesystem::path& folder, Disk& disk,
                 std::chrono::milliseconds retryAfter = std::chrono::seconds(2));
    ~DurableStore() override;

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override;
    bool Flush() override;

private:
    void WriteUntilStopped();
    bool Write(const StoreValues& values);

    OpenFile m_lock;
    StoreFile m_file;  // the writer's alone, once it runs
    std::chrono::milliseconds m_retryAfter;
    bool m_failing = false;  // the writer's too: a run of failures is logged once

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    StoreValues m_values;
    bool m_unsaved = false;
    long m_flushesAsked = 0;
    long m_flushesAnswered = 0;
    bool m_stopping = false;
    std::thread m_writer;
};

}  // namespace platform
