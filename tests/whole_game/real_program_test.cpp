/// The shipped program, in a process of its own: a real window, real pointer events, real signals and a real disk.

#include "harness/auto_player.h"
#include "platform/posix/disk.h"
#include "platform/posix/store_file.h"
#include "platform/posix/temporary_folder.h"
#include "support/game_test.h"
#include "support/process.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr float kWindowScale = 1.0f / 6;  // pixels to a canvas unit

class LongRealProgram : public GameTest {
protected:
    std::vector<std::string> Command() const {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "mirevale";
        return {program, "--window", "320x180", "--data-dir", m_data.path()};
    }

    static void WithoutDisplay() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }

    void StoreProfile(const ProfileBuilder& profile) {
        platform::StoreFile(m_data.path(), m_disk).Save({{std::string(User::kStoreKey), profile.Xml()}});
    }

    /// The profile that the next launch would read; empty when there is none.
    XmlElement Stored() {
        while (true) {
            try {
                const std::string document =
                    platform::StoreFile(m_data.path(), m_disk).Load()[std::string(User::kStoreKey)];
                return engine::ParseXml(document).value_or(XmlElement());
            } catch (const std::system_error& error) {
                // A running game can rename its newest copy between the look for it and the read.
                if (error.code() != std::errc::no_such_file_or_directory) {
                    throw;
                }
            }
        }
    }

    std::string StoredFlag(std::string_view name) { return FlagIn(Stored(), name); }
    int StoredLaunches() { return engine::ParseInt(StoredFlag(Flag::kCountLoadingGame)).value_or(0); }

    /// Starts the game, and asks it to end once it has counted the launch.
    void LaunchAndQuit() {
        const int launches = StoredLaunches();
        Process game(Command(), WithoutDisplay);
        EXPECT_TRUE(Eventually([&] { return StoredLaunches() > launches; }));
        EXPECT_EQ(game.Stop(SIGTERM), 0);
    }

    platform::TemporaryFolder m_data;
    platform::Disk m_disk;
};

/// An X server with one screen the size of the game's window. Programs started while it lives open on it.
class VirtualDisplay {
public:
    VirtualDisplay()
        : m_server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "320x180x24"},
                   [file = NumberFile()] { dup2(creat(file.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO); }) {
        EXPECT_TRUE(Eventually([this] { return Number().ends_with('\n'); })) << "Xvfb did not start";
        setenv("DISPLAY", (":" + Number().substr(0, Number().find('\n'))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~VirtualDisplay() { m_server.Stop(SIGTERM); }

    /// The point is in the world units of a 16:9 canvas.
    static void Click(Vec2 point) {
        const std::string x = ToString(static_cast<int>((960 + point.x) * kWindowScale));
        const std::string y = ToString(static_cast<int>((540 - point.y) * kWindowScale));
        ASSERT_EQ(
            Process({"xdotool", "mousemove", x, y, "mousedown", "1", "sleep", "0.1", "mouseup", "1", "sleep", "0.1"})
                .Wait(),
            0);
    }

private:
    fs::path NumberFile() const { return m_folder.path() / "display"; }
    std::string Number() const { return platform::Disk().Read(NumberFile()).value_or(""); }

    platform::TemporaryFolder m_folder;
    Process m_server;
};

TEST_F(LongRealProgram, TheFirstMovesAreMadeWithAMouseAndOutliveTheRun) {
    // The window can't be read, so it gets the presses of a rehearsal, round and round, until the moves have been made.
    constexpr float kStaminaAfterTwoMoves = 31;
    std::vector<Vec2> presses;
    Boot({.onPress = [&](Vec2 point) { presses.push_back(point); }});
    WaitForDialog("CreateUserDialog");
    AutoPlayer player(game());
    ASSERT_TRUE(game().WaitUntil([&] {
        player.Step();
        return Profile().m_stamina >= kStaminaAfterTwoMoves;
    }));

    const auto storedStamina = [this] { return engine::ParseFloat(Stored().AttributeOr("stamina")).value_or(0); };
    const VirtualDisplay display;
    Process window(Command());
    std::size_t clicks = 0;
    ASSERT_TRUE(Eventually(
        [&] {
            VirtualDisplay::Click(presses[clicks++ % presses.size()]);
            return HasFatalFailure() || storedStamina() >= kStaminaAfterTwoMoves;
        },
        400s));
    const std::string savedAt = Stored().AttributeOr("time_stamp");

    EXPECT_EQ(window.Stop(SIGTERM), 0);
    EXPECT_GT(Stored().AttributeOr("time_stamp"), savedAt) << "the game did not save on its way out";
    LaunchAndQuit();
    EXPECT_GE(storedStamina(), kStaminaAfterTwoMoves);
    EXPECT_EQ(StoredFlag(Flag::kUserWasCreated), "yes");
}

TEST_F(LongRealProgram, NoKillLosesTheProfile) {
    StoreProfile(ProfileBuilder().ReachedTurn(30).Coins(777));
    Random random(1);
    int launches = 0;
    for (int round = 0; round < 200; ++round) {
        const auto lastWrite = fs::last_write_time(m_data.path());
        Process game(Command(), WithoutDisplay);
        // Half of the kills aim at a write, which a moment taken at random would seldom meet.
        const bool aimed = round % 2 == 0;
        ASSERT_TRUE(!aimed || Eventually([&] { return fs::last_write_time(m_data.path()) != lastWrite; }));
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, aimed ? 3'000 : 300'000)));
        ASSERT_EQ(game.Stop(SIGKILL), 128 + SIGKILL);

        ASSERT_EQ(Stored().AttributeOr("coins"), "777") << "round " << round;
        ASSERT_EQ(StoredFlag("lr_29_5"), "3");
        ASSERT_GE(StoredLaunches(), launches);
        launches = StoredLaunches();
        fs::remove(m_data.path() / "store.unfinished");  // so that the next write shows on the folder
    }
    EXPECT_GT(launches, 0) << "every kill came before the first save";
    LaunchAndQuit();
    EXPECT_EQ(Stored().AttributeOr("coins"), "777");
}

TEST_F(LongRealProgram, TheSwitchesAreOnTheDiskBeforeAKill) {
    const ProfileBuilder veteran = ProfileBuilder().ReachedTurn(8).SeenEverything();
    std::vector<Vec2> presses;
    Launch(veteran, {.onPress = [&](Vec2 point) { presses.push_back(point); }});
    game().Tap("options_button");
    WaitForDialog("OptionsDialog");
    game().Tap("OptionsDialog/music");
    game().Tap("OptionsDialog/sound");
    ASSERT_EQ(presses.size(), 3U);

    StoreProfile(veteran);
    const VirtualDisplay display;
    Process window(Command());
    const auto switchedOff = [this] {
        std::this_thread::sleep_for(100ms);
        return Stored().AttributeOr("need_music") == "False" && Stored().AttributeOr("need_sound") == "False";
    };
    // Until the map is up, the presses meet nothing.
    ASSERT_TRUE(Eventually(
        [&] {
            VirtualDisplay::Click(presses[0]);
            std::this_thread::sleep_for(2s);  // the dialog slides in
            VirtualDisplay::Click(presses[1]);
            VirtualDisplay::Click(presses[2]);
            return HasFatalFailure() || Eventually(switchedOff, 5s);
        },
        90s));

    EXPECT_EQ(window.Stop(SIGKILL), 128 + SIGKILL);
    LaunchAndQuit();
    EXPECT_EQ(Stored().AttributeOr("need_music"), "False");
    EXPECT_EQ(Stored().AttributeOr("need_sound"), "False");
}

TEST_F(LongRealProgram, PlaysOnAndKeepsTheProfileWhenNothingCanBeWritten) {
    const auto fullDisk = [] {
        const rlimit nothing{0, 0};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &nothing);
    };
    const auto readOnlyFolder = [this] {
        for (const fs::path& file : fs::directory_iterator(m_data.path())) {
            fs::permissions(file, fs::perms::owner_read);
        }
        fs::permissions(m_data.path(), fs::perms::owner_read | fs::perms::owner_exec);
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);  // or root would write all the same
    };
    StoreProfile(ProfileBuilder().ReachedTurn(30).Coins(777));
    LaunchAndQuit();

    for (const auto& obstruct : std::vector<std::function<void()>>{fullDisk, readOnlyFolder}) {
        int log[2];
        ASSERT_EQ(pipe2(log, O_CLOEXEC), 0);
        Process game(Command(), [&] {
            WithoutDisplay();
            dup2(log[1], STDERR_FILENO);
            obstruct();
        });
        close(log[1]);
        std::string said;
        for (char letter = 0; !engine::Contains(said, "saving failed") && read(log[0], &letter, 1) == 1;) {
            said += letter;
        }

        EXPECT_EQ(game.Stop(SIGTERM), 0) << said;
        EXPECT_EQ(Stored().AttributeOr("coins"), "777");
        EXPECT_EQ(StoredLaunches(), 1);
        close(log[0]);
    }
    fs::permissions(m_data.path(), fs::perms::owner_all);
}

}  // namespace
