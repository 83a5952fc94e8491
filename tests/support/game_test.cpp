/*
 * Starts and ends the game for a test, waits for it to settle and reads its dialogs, labels and
 * stored profile. `Launch` turns a profile into XML, passes it to `Boot` and waits for the scene.
 * `Boot` first ends the earlier run, so errors are checked once per run and not just at the end of
 * the test. The readers of the profile parse it anew at each call and so see its latest saved
 * state.
 */
#include "support/game_test.h"

#include <fstream>
#include <sstream>
#include <utility>

using testing::IsEmpty;
using testing::PrintToString;

void GameTest::Launch(const ProfileBuilder& profile, LaunchOptions options) {
    options.profile = profile.Xml();
    Boot(std::move(options));
    WaitForScene();
}

void GameTest::Boot(LaunchOptions options) {
    // Named with its class, so that an override in a derived class isn't run here. The old game is
    // gone before the new one is built.
    GameTest::TearDown();
    m_game.emplace(std::move(options));
}

void GameTest::WaitForScene() {
    EXPECT_TRUE(game().WaitUntil([] {
        // There may be no board at all during a scene change, so that is asked first.
        return CurrentBoard() && !CurrentBoard()->m_sceneLoading && App().fade().Alpha() == 0;
    })) << "the fade never cleared in "
        << Scene::Name();
}

void GameTest::WaitForDialog(std::string_view templateName) {
    EXPECT_TRUE(game().WaitUntil([&] {
        const std::vector<Ref<Dialog>>& open = App().dialogs().Dialogs();
        return !open.empty() && OpenDialogNames().back() == templateName && open.back()->m_isFullShown &&
               !open.back()->m_needRemove;
    })) << "waited for "
        << templateName << " with " << PrintToString(OpenDialogNames());
    // One more frame, so that the dialog is past the one in which it came to rest.
    game().Frame();
}

void GameTest::WaitForNoDialog() {
    EXPECT_TRUE(game().WaitUntil([] {
        return App().dialogs().GetDialogsCount() == 0 && CurrentBoard() && !CurrentBoard()->m_hudOnFade;
    })) << "still open: "
        << PrintToString(OpenDialogNames());
}

std::vector<std::string> GameTest::OpenDialogNames() const {
    std::vector<std::string> names;
    for (const Ref<Dialog>& dialog : App().dialogs().Dialogs()) {
        // Instances carry "(Clone)" after the name of their template.
        names.push_back(engine::ReplaceAll(dialog->node()->Name(), "(Clone)", ""));
    }
    return names;
}

std::string GameTest::Label(std::string_view name) {
    const Ref<Node> node = game().Find(name);
    // A missing label yields a text that names it, so a comparison fails readably instead of on a
    // null node.
    return node && node->Get<Text>() ? node->Get<Text>()->PlainText() : Format("<no label {0}>", name);
}

std::string GameTest::SavedAttribute(std::string_view name) {
    return engine::ParseXml(game().Profile()).value().AttributeOr(name);
}

std::string GameTest::SavedFlag(std::string_view name) {
    return FlagIn(engine::ParseXml(game().Profile()).value(), name);
}

std::string GameTest::FlagIn(const XmlElement& profile, std::string_view name) {
    if (const XmlElement* flags = profile.Child("flags")) {
        for (const XmlElement& flag : flags->children) {
            if (flag.AttributeOr("name") == name) {
                return flag.AttributeOr("value");
            }
        }
    }
    return "";
}

std::string GameTest::Reports() {
    // A file that doesn't exist yet reads as an empty string.
    return (std::ostringstream() << std::ifstream(game().device().system.dataFolder + "/analytics.jsonl").rdbuf())
        .str();
}

void GameTest::TearDown() {
    // There is no game if the test hasn't launched one, or if this has already run.
    if (m_game) {
        EXPECT_THAT(m_game->Errors(), IsEmpty());
        m_game.reset();
    }
}
