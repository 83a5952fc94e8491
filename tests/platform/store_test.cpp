/*
 * Checks that saved values survive failed writes, damaged files, slow disks and restarts, and that
 * the boot clock ignores changes to the device time. The store tests prepare files through a plain
 * disk and then work through one whose hook can refuse, count or hold up each changing operation.
 * What was really saved is read back from the files, not from the store's memory.
 */
#include "platform/headless/scripted_parts.h"
#include "platform/posix/boot_clock.h"
#include "platform/posix/durable_store.h"
#include "platform/posix/temporary_folder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::AnyOf;

/// Calls `before` ahead of each operation that changes the disk. A write that it stops is left half done.
class WatchedDisk : public Disk {
public:
    std::function<void()> before = [] {};

    void Write(const fs::path& file, std::string_view bytes) override {
        // Half the bytes go out before the hook runs, so a hook that throws leaves a torn file
        // behind.
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        before();
        Disk::Write(file, bytes);
    }
    void Sync(const fs::path& path) override {
        before();
        Disk::Sync(path);
    }
    void Rename(const fs::path& from, const fs::path& to) override {
        before();
        Disk::Rename(from, to);
    }
};

[[noreturn]] void Refuse() {
    throw std::system_error(ENOSPC, std::generic_category());
}

class Store : public testing::Test {
protected:
    // The store is a temporary that is destroyed within this statement, and the tests count on the
    // value being in the file by then.
    void Save(const std::string& value) { DurableStore(folder.path(), disk).Set("save", value); }
    // Goes through StoreFile because a second DurableStore on the folder is refused while one is
    // open.
    std::string ReadAfterRestart() { return StoreFile(folder.path(), disk).Load()["save"]; }

    TemporaryFolder folder;
    Disk disk;
    WatchedDisk watched;
    fs::path current = folder.path() / StoreFile::kCurrentName;
};

TEST_F(Store, KeepsAnyBytesAcrossRuns) {
    // The s suffix keeps the zero byte, at which a plain C string would end. Digits, colons and
    // line breaks are there to confuse a format that uses them as separators.
    const std::string awkward = "3:a\n\0\xFF Карта\n"s;
    {
        DurableStore store(folder.path(), disk);
        store.Set("a\n1:", awkward);
        store.Set("empty", "");
    }
    const DurableStore store(folder.path(), disk);
    EXPECT_EQ(store.Get("a\n1:"), awkward);
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get("absent"), std::nullopt);
}

TEST_F(Store, GivesTheOldOrTheNewValueWhicheverOperationFails) {
    bool saved = false;
    // Each round lets one more operation through before the failure. Rounds 0 to 4 fail, and round
    // 5 succeeds because a save has just five operations.
    for (int failing = 0; !saved; ++failing) {
        SCOPED_TRACE(failing);
        Save("older");
        Save("old");
        StoreFile file(folder.path(), watched);
        file.Load();
        // The count runs on after the failure, so the hook throws once and the retry below passes.
        // With failing at 2, operations 0 and 1 pass, 2 throws and the retry begins at 3.
        watched.before = [operation = 0, failing]() mutable {
            if (operation++ == failing)
                Refuse();
        };
        try {
            file.Save({{"save", "new"}});
            saved = true;
            EXPECT_EQ(failing, 5) << "write, sync, two renames, sync the folder";
        } catch (const std::system_error&) {
            EXPECT_THAT(ReadAfterRestart(), AnyOf("old", "new"));
            file.Save({{"save", "new"}});
        }
        EXPECT_EQ(ReadAfterRestart(), "new");
    }
}

TEST_F(Store, FallsBackToThePreviousCopyWhereverTheNewestIsDamaged) {
    Save("old");
    Save("new");
    const std::string good = disk.Read(current).value();
    testing::internal::CaptureStderr();
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        // One copy has a single bit changed at this position, the other ends just before it. At
        // position 0 the second is an empty file.
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            disk.Write(current, damaged);
            EXPECT_EQ(ReadAfterRestart(), "old") << damaged;
        }
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("is damaged"));

    // A damaged file must not push the good copy out.
    disk.Write(current, "damaged");
    // The current file is damaged at this moment, so it must not take the place of the previous
    // copy, which still holds "old".
    Save("newer");
    disk.Write(current, "damaged again");
    EXPECT_EQ(ReadAfterRestart(), "old");
}

TEST_F(Store, RefusesToStartAfreshOverAFileItCannotRead) {
    struct UnreadableDisk : Disk {
        std::optional<std::string> Read(const fs::path&) override { Refuse(); }
    } unreadable;
    Save("progress");
    // A store that started out empty here could later save over the progress.
    EXPECT_THROW(DurableStore(folder.path(), unreadable), std::runtime_error);
    EXPECT_EQ(ReadAfterRestart(), "progress");
}

TEST_F(Store, ReportsAFailedWriteAndTriesAgainUnasked) {
    Save("old");
    // Atomic because the store does its disk work on another thread. Both variables are declared
    // before the store, so they outlive it.
    std::atomic<bool> full = true;
    std::atomic<int> operationsDone = 0;
    watched.before = [&] { full ? Refuse() : static_cast<void>(++operationsDone); };
    DurableStore store(folder.path(), watched, 5ms);
    store.Set("save", "new");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(ReadAfterRestart(), "old");

    full = false;
    // Five operations let through make a complete save. Nothing calls Set or Flush in this loop,
    // so the store has to retry by itself; the wait ends after about ten seconds at the latest.
    for (int wait = 0; wait < 5000 && operationsDone < 5; ++wait)
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(ReadAfterRestart(), "new");
    EXPECT_TRUE(store.Flush());
}

TEST_F(Store, NeverWaitsForASlowDiskAndWritesTheNewestValue) {
    std::promise<void> diskWakes;
    // A shared future, since std::function needs a callable that can be copied and several
    // operations wait on it. Once the promise is fulfilled, later waits return at once.
    watched.before = [awake = diskWakes.get_future().share()] { awake.wait(); };
    DurableStore store(folder.path(), watched);
    // If Set waited for the disk, this loop would hang, as the disk is not woken until after it.
    for (int value = 1; value <= 100; ++value)
        store.Set("save", std::to_string(value));
    EXPECT_EQ(store.Get("save"), "100");

    diskWakes.set_value();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadAfterRestart(), "100");
}

TEST_F(Store, RefusesASecondGameOnTheSameFolder) {
    const DurableStore first(folder.path(), disk);
    EXPECT_THAT([&] { DurableStore(folder.path(), disk); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

TEST(BootClock, IgnoresTheDeviceClockUntilTheNextBoot) {
    MemoryStore store;
    std::int64_t sinceBoot = 1000;
    std::int64_t deviceTime = 500'000;
    const auto run = [&](std::string boot) {
        return BootClock(store, {std::move(boot), [&] { return sinceBoot; }, [&] { return deviceTime; }});
    };
    const BootClock clock = run("first");
    sinceBoot += 60'000;
    deviceTime += 86'400'000;
    // The first run starts at 500,000 and 60,000 ms pass since then, which gives 560,000. The day
    // added to the device time does not count.
    EXPECT_EQ(clock.NowMilliseconds(), Clock::kUnixEpochMilliseconds + 560'000);
    EXPECT_EQ(run("first").NowMilliseconds(), clock.NowMilliseconds());

    sinceBoot = 10;
    // A new boot name makes the clock start again from the device time, with the counter since
    // boot back at 10.
    EXPECT_EQ(run("second").NowMilliseconds(), Clock::kUnixEpochMilliseconds + deviceTime);
}

}  // namespace
}  // namespace platform
