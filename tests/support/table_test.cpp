/*
 * Sets up a level from a few named cards and plays it through taps. Deal launches the game, stores
 * the layout as the level's asset, loads the level and waits for play; the other helpers need the
 * board that this leaves behind. PlayCards and Draw wait for the outcome of a tap, while TapCard
 * and TapDeck return at once, so that a test can act in the middle of a move.
 */
#include "support/table_test.h"

#include "core/widgets/progress_bar.h"
#include "harness/levels.h"
#include "table/cards/card.h"
#include "table/cards/level_layout.h"
#include "table/cards/table_cards.h"
#include "table/play/deck.h"
#include "table/play/deck_row.h"
#include "table/play/open_pile.h"
#include "table/scoring/combo.h"

#include <algorithm>

TableTest::Layout TableTest::Apart(const std::vector<std::string>& names) {
    constexpr int kPerRow = 8;
    Layout layout;
    for (int i = 0; i < std::ssize(names); ++i) {
        const int row = i / kPerRow;
        // The eighth card lies at x = -580 + 7 * 165 = 575; the ninth starts the next row at
        // (-580, 70).
        layout.push_back(
            {names[i], {static_cast<float>(-580 + i % kPerRow * 165), static_cast<float>(300 - row * 230)}});
    }
    return layout;
}

ProfileBuilder TableTest::Veteran() {
    return ProfileBuilder().ReachedTurn(7).SeenEverything().Flag(Flag::kWildCards, "9_wild");
}

void TableTest::Deal(const Layout& layout, const ProfileBuilder& profile, int turnId, int handId) {
    Launch(profile);
    // Needs the launched game's device, and must come before the level is loaded and its layout
    // read.
    PutLayout(layout, turnId, handId);
    LoadLevel(game(), turnId, handId);
    WaitForPlay();
}

void TableTest::PutLayout(const Layout& layout, int turnId, int handId) {
    PutLayoutText(LayoutXml(layout), turnId, handId);
}

std::string TableTest::LayoutXml(const Layout& layout) {
    XmlElement root{.name = "cards"};
    for (const Slot& slot : layout) {
        root.AddChild("card")
            .Set("image", slot.image)
            .Set("center_pos", Format("{0} {1}", kLayoutCenter.x + slot.position.x, kLayoutCenter.y - slot.position.y))
            .Set("render_queue", "0")
            .Set("scale", "1 1");
    }
    return engine::WriteXml(root);
}

void TableTest::PutLayoutText(const std::string& text, int turnId, int handId) {
    game().device().assets.Put(LayoutPath(turnId, handId) + ".xml", text);
}

void TableTest::WaitForPlay() {
    ASSERT_TRUE(game().WaitUntil([] {
        // There is no board until the level's scene is up, hence the test for null.
        const Ref<GameBoard> board = GameBoard::Current();
        return board && board->GetState() == GameState::PLAY;
    }));
}

void TableTest::SetOpenCard(const std::string& name) {
    board().pile().ChangeOpenedDeckCardImage(name);
}

void TableTest::SetNextCard(const std::string& name) {
    // The top name is replaced, so the deck's count stays as it was.
    board().deck().TakeTopName();
    board().deck().AddName(name);
}

void TableTest::TapCard(std::string_view name) {
    // The card must be on the table; use CardNamed to ask whether it is.
    game().Tap(CardNamed(name)->node()->Position());
}

void TableTest::PlayCards(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        ASSERT_TRUE(CardNamed(name)) << name << " is not on the table";
        const Ref<Card> card = CardNamed(name);
        game().Tap(card->node()->Position());
        // The reference turns false when its card is destroyed, which is how a played card leaves.
        // A card that doesn't fit stays, and the wait runs out.
        ASSERT_TRUE(game().WaitUntil([card] { return !card; }, 3)) << name << " was not played";
    }
}

void TableTest::TapDeck() {
    // The card's place is local to the deck object, and a tap needs world coordinates.
    game().Tap(board().deckRow().DeckObj()->ToWorld(board().deckRow().FirtDeckCardPos()));
}

void TableTest::Draw() {
    TapDeck();
    ASSERT_TRUE(game().WaitUntil([this] { return !board().deck().IsCardTurning() && !board().combo().IsBanking(); }));
}

void TableTest::DrawUntil(int cardsLeft) {
    // The number of draws is fixed beforehand. A deck that already holds fewer cards than asked
    // for draws nothing and fails the check below.
    for (int draws = board().deck().Count() - cardsLeft; draws > 0; --draws) {
        Draw();
    }
    ASSERT_EQ(board().deck().Count(), cardsLeft);
}

Ref<Card> TableTest::CardNamed(std::string_view name) {
    const std::vector<Ref<Card>>& cards = board().cards().AllCards();
    // Of several cards with one name, the first in the table's order is found.
    const auto found = std::ranges::find_if(cards, [name](Ref<Card> card) { return card->Name() == name; });
    return found == cards.end() ? Ref<Card>() : *found;
}

std::string TableTest::ShownCard() {
    return board().pile().OpenedDeckCard()->CardImage()->GetSprite().Name();
}

float TableTest::BarFill(std::string_view name) {
    // The bar must exist in the scene.
    return Scene::Find(name)->Get<ProgressBar>()->GetProgress();
}

int TableTest::TimesHeard(std::string_view sound, float seconds) {
    return static_cast<int>(std::ranges::count(game().RecentSounds(seconds), Format("sounds/{0}", sound)));
}
