/*
 * Reads stories and tutorials to their end and checks each tutorial step's layout on the way. Read
 * waits for the named script, then hands ReadScript a callback that inspects the current step and
 * calls the test's own onPage. The static helpers look at the topmost script, so they need a
 * tutorial to be open.
 */
#include "support/story_test.h"

#include "harness/reader.h"
#include "story/tutorial_dialog.h"
#include "table/play/deck.h"
#include "table/tutorials/tutorial_presses.h"

void StoryTest::WaitForScript(std::string_view name) {
    // gGameApp is tested first, because the script's name is asked for on every poll, even before
    // the app exists.
    ASSERT_TRUE(game().WaitUntil([name] { return Globals.gGameApp && OpenScriptName() == name; }, 15))
        << "waited for " << name << " with " << testing::PrintToString(OpenDialogNames()) << " " << OpenScriptName();
}

void StoryTest::Read(std::string_view name, const std::function<void()>& onPage) {
    ASSERT_NO_FATAL_FAILURE(WaitForScript(name));
    // Null for a script that isn't a tutorial; its pages then just reach onPage.
    const Ref<TutorialDialog> dialog = OpenScript().As<TutorialDialog>();
    ReadScript(game(), [&] {
        if (dialog) {
            const TutorialInfo& step = *dialog->CurrentStep();
            SCOPED_TRACE(step.m_text);
            // The origin is the middle of the screen: a width of 2000 spans -1000 to 1000.
            const engine::Rect screen{-Screen::Size() / 2, Screen::Size() / 2};
            EXPECT_EQ(dialog->ArrowObjects().size(), step.m_angles.size());
            EXPECT_EQ(game().CanTap("button_ok"), step.m_needButton);
            for (const Ref<Node>& arrow : dialog->ArrowObjects()) {
                EXPECT_TRUE(screen.Contains(arrow->Position()));
                EXPECT_FALSE(NoteBounds().Contains(arrow->Position())) << "the note hides an arrow";
            }
            for (const Ref<Node>& target : TutorialPressTargets(board(), step.m_indicatedObj)) {
                EXPECT_FALSE(NoteBounds().Contains(target->Position())) << "the note hides " << target->Name();
            }
        }
        onPage();
    });
}

TutorialDialog& StoryTest::tutorial() {
    return *OpenScript().As<TutorialDialog>();
}

engine::Rect StoryTest::NoteBounds() {
    // The note has two papers, and the small one counts when it is active.
    const Ref<Node> small = tutorial().node()->Search("back_small");
    return (small->IsActive() ? small : tutorial().node()->Search("back_big"))->WorldBounds();
}

void StoryTest::ExpectPlayable() {
    WaitForNoDialog();
    WaitForPlay();
    // The count must have settled before it is read, or a card still turning could pass for the
    // one drawn here.
    ASSERT_TRUE(game().WaitUntil([this] { return !board().IsBusy() && !board().deck().IsCardTurning(); }));
    const int before = board().deck().Count();
    TapDeck();
    EXPECT_EQ(board().deck().Count(), before - 1) << "the deck gave no card";
}
