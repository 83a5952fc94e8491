/*
 * Carries out the steps that the gallery's subjects are made of. `LaunchFirstRun`, `Launch` and
 * `Deal` each put a new game into `m_game`, and one of them has to come first, since `game()`
 * throws while there is none. The other steps wait, tap and save pictures in that game.
 */
#include "studio.h"

#include "core/core.h"
#include "harness/dialogs.h"
#include "harness/levels.h"
#include "harness/reader.h"
#include "map/map_board.h"
#include "subcommand.h"

#include <utility>

namespace {

/// Long enough for icons to fade in, bars to slide in and prizes to pop up.
constexpr float kSettleSeconds = 2.5f;

}  // namespace

Studio::Studio(LaunchOptions options, std::filesystem::path stem)
    : m_options(std::move(options)), m_stem(std::move(stem)) {}

ProfileBuilder Studio::Veteran(int turnId) {
    ProfileBuilder profile;
    profile.ReachedTurn(turnId, kTypicalStarsPerLevel).SeenEverything();
    return profile.PlayerLevel(5).Stars(120).Coins(1250).Hearts(4).Stamina(60);
}

// A subject can fail before its game exists, and then there are no errors to count. The `::` is
// needed: without it the name would find this method, which takes no argument.
int Studio::ReportErrors() const {
    return m_game && ::ReportErrors(*m_game) != 0 ? m_game->ErrorCount() : 0;
}

void Studio::LaunchFirstRun() {
    m_game.emplace(m_options);
}

void Studio::Launch(const ProfileBuilder& profile) {
    m_options.profile = profile.Xml();
    // `emplace` destroys the former game before it starts the next, so two never run at once in
    // one studio.
    m_game.emplace(m_options);
    // The application is checked first, as the first frames may come before it exists.
    WaitUntil("the map", [] { return Globals.gGameApp && MapBoard::Current() && App().fade().Alpha() == 0; });
    game().Wait(kSettleSeconds);
}

void Studio::Deal(const ProfileBuilder& profile, int turnId, int handId) {
    m_options.profile = profile.Xml();
    m_game.emplace(m_options);
    EnterLevel(game(), turnId, handId);
    // An open dialog needs no rest here: the subject's next step waits for it.
    if (!TopDialog()) {
        game().Wait(kSettleSeconds);
    }
}

void Studio::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    if (!game().WaitUntil(condition)) {
        throw HarnessError(Format("waited in vain for {0}", what));
    }
}

void Studio::WaitForDialog(std::string_view templateName) {
    // Compares only the start of the name, so "WinDialog" would also accept a "WinDialog_2". The
    // application is checked first here too, since this wait may begin right after
    // `LaunchFirstRun`.
    WaitUntil(templateName, [templateName] {
        const Ref<Dialog> dialog = Globals.gGameApp ? TopDialog() : Ref<Dialog>();
        return dialog && dialog->node()->Name().starts_with(templateName) && dialog->m_isFullShown;
    });
    game().Wait(kSettleSeconds);
}

void Studio::Open(std::string_view button, std::string_view templateName) {
    game().Tap(button);
    WaitForDialog(templateName);
}

// For the stem `dialogs/win`, no view gives `dialogs/win.png` and "carousel" gives
// `dialogs/win-carousel.png`. Two pictures with the same view would share one path.
void Studio::Shoot(std::string_view view) {
    std::filesystem::create_directories(m_stem.parent_path());
    game().Shot(Format("{0}{1}{2}.png", m_stem.string(), view.empty() ? "" : "-", view));
    ++m_pictures;
}

void Studio::ShootScript() {
    WaitUntil("a story or a tutorial", [] { return bool(OpenScript()); });
    // The name is kept before the pages turn, since no script may be open after the last one.
    // Pages count from 1 for each script, and its name keeps two scripts of one subject apart.
    const std::string script = OpenScriptName();
    int page = 0;
    ReadScript(game(), [&] { Shoot(Format("{0}-{1}", script, ++page)); });
}
