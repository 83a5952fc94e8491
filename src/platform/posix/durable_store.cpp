/*
 * Keeps all values in memory and lets one writer thread save them. Set changes the map and marks
 * it unsaved; the writer copies the map under the mutex and saves the copy without holding it.
 * Flush takes a number and waits until the writer has answered that number. One condition variable
 * serves both directions, so every wait checks its own predicate.
 */
#include "platform/posix/durable_store.h"

#include "platform/log.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <stdexcept>

namespace platform {
namespace {

// Creates the folder here because the lock file is the first member to be initialized, before
// anything else could do so.
std::filesystem::path LockFileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "lock";
}

}  // namespace

DurableStore::DurableStore(const std::filesystem::path& folder, Disk& disk, std::chrono::milliseconds retryAfter)
    : m_lock(LockFileIn(folder), O_CREAT | O_RDONLY), m_file(folder, disk), m_retryAfter(retryAfter) {
    // Doesn't wait for the lock. It lasts as long as the descriptor, so the system releases it
    // even if the game crashes.
    if (flock(m_lock.descriptor(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(fmt::format("the game is already running with the data folder {}", folder.string()));
    m_values = m_file.Load();
    // Started last, when the values are loaded and all that the thread uses is ready.
    m_writer = std::thread(&DurableStore::WriteUntilStopped, this);
}

DurableStore::~DurableStore() {
    // Gives unsaved values one more attempt before the stop, because the writer leaves without
    // saving once it sees m_stopping. The qualified name avoids a virtual call in the destructor.
    DurableStore::Flush();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

std::optional<std::string> DurableStore::Get(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

void DurableStore::Set(std::string_view key, std::string value) {
    const std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_unsaved = true;
    m_changed.notify_all();
}

bool DurableStore::Flush() {
    std::unique_lock lock(m_mutex);
    const long flush = ++m_flushesAsked;
    m_changed.notify_all();
    // Waits for an attempt, not for success, so a failing disk can't hang the caller. The result
    // is false if that attempt failed, or if a value was set after the writer took its copy.
    m_changed.wait(lock, [&] { return m_flushesAnswered >= flush; });
    return !m_unsaved;
}

void DurableStore::WriteUntilStopped() {
    const auto isWanted = [this] { return m_stopping || m_flushesAsked > m_flushesAnswered; };
    std::unique_lock lock(m_mutex);
    while (true) {
        // After a failure new values alone don't wake the writer, or each Set would hit the
        // failing disk again. It waits out the delay unless a flush or the stop comes first.
        if (m_failing)
            m_changed.wait_for(lock, m_retryAfter, isWanted);
        else
            m_changed.wait(lock, [&] { return m_unsaved || isWanted(); });
        if (m_stopping)
            return;

        // Noted before the mutex is released: if 3 flushes were asked and a fourth comes during
        // the write, only 3 are answered, and the fourth gets a round of its own.
        const long flushesCovered = m_flushesAsked;
        if (m_unsaved) {
            const StoreValues values = m_values;
            // Cleared before unlocking, so that a Set during the write marks the values unsaved
            // again and isn't lost.
            m_unsaved = false;
            lock.unlock();
            m_failing = !Write(values);
            lock.lock();
            m_unsaved = m_unsaved || m_failing;
        }
        m_flushesAnswered = flushesCovered;
        m_changed.notify_all();
    }
}

bool DurableStore::Write(const StoreValues& values) {
    try {
        m_file.Save(values);
        return true;
    } catch (const std::system_error& error) {
        // Still holds the outcome of the previous attempt, as the caller assigns it after this
        // returns; only the first failure in a row is logged.
        if (!m_failing)
            Warn(fmt::format("saving failed and will be tried again: {}", error.what()));
        return false;
    }
}

}  // namespace platform
