/*
 * Checks who receives touches, keys and wheel turns among buttons, menus, layers and scrolling
 * tables. A case places nodes, feeds Input through the Stage's press, slide and release, and reads
 * what the callbacks have noted. Where a touch begins decides who may hear the rest of it, so many
 * cases change the scene between press and release. Table adds ten rows and watches the offset,
 * which is 0 at the first row and grows as the finger moves up.
 */
#include "Stage.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 spot{100, 100};
constexpr Vec2 elsewhere{500, 300};

class Listener : public Layer {
public:
    // The record is held by reference and passed on to the next listener, so it must outlive them
    // all.
    explicit Listener(std::vector<std::string>& record) : heard(record) {
        setTouchEnabled(true);
        setKeyEnabled(true);
    }

    void onTouchesBegan(const Touch&) override { heard.push_back("began"); }
    void onTouchesMoved(const Touch&) override { heard.push_back("moved"); }
    void onTouchesEnded(const Touch&) override { heard.push_back("ended"); }
    void onTouchesCancelled(const Touch&) override { heard.push_back("cancelled"); }
    // As a screen does, it hands over to the next one.
    void onKeyReleased(Key) override {
        // The next layer is added first, while this one still has a parent. As heard is used after
        // the removal, the layer must be kept alive until the call returns.
        parent()->addChild(std::make_shared<Listener>(heard));
        removeFromParent();
        heard.push_back("key");
    }

private:
    std::vector<std::string>& heard;
};

class Touches : public Stage {
protected:
    Ref<Button> button(const std::string& name, Vec2 position = spot) {
        return Button::create("small.png", position, note(name));
    }
};

TEST_F(Touches, GoToTheTopmostEnabledButtonThroughMasksAndOnlyThenToLayers) {
    Button* upper = show(button("upper"), 1);
    Button* lower = show(button("lower"));
    show(Sprite::create("big.png", spot), 2);
    // The listener lies above everything, yet it hears a touch only when no button takes it. The
    // sprite covers both buttons and does not hold the touch back.
    show(std::make_shared<Listener>(happened), 3);

    tap(spot);
    upper->setEnabled(false);
    tap(spot);
    lower->setVisible(false);
    tap(spot);
    EXPECT_THAT(events(), ElementsAre("upper", "lower", "began", "ended"));
}

TEST_F(Touches, AButtonFiresOnlyWhenATouchBeginsAndEndsOnIt) {
    Button* target = show(button("fired"));
    target->setSelectedFrame("big.png");
    press(spot);
    EXPECT_EQ(target->frameName(), "big.png");
    slide(elsewhere);
    EXPECT_EQ(target->frameName(), "small.png");
    release(elsewhere);

    press(elsewhere);
    slide(spot);
    release(spot);

    press(spot);
    core.input().cancelAllTouches();
    release(spot);
    EXPECT_THAT(events(), IsEmpty());

    // Coming back still fires, even with no slide back reported: the place of the release counts.
    press(spot);
    slide(elsewhere);
    release(spot);
    EXPECT_THAT(events(), ElementsAre("fired"));
}

TEST_F(Touches, DisablingAMenuCancelsAHeldPressAndKeepsItsItemsStates) {
    Menu* menu = show(Menu::create());
    menu->addChild(button("on"));
    menu->addChild(button("off", elsewhere))->setEnabled(false);

    press(spot);
    menu->setEnabled(false);
    // Enabling the menu again before the release must not revive the press. The item "off" keeps
    // its own state through all these changes.
    menu->setEnabled(true);
    release(spot);
    menu->setEnabled(false);
    tap(spot);
    EXPECT_THAT(events(), IsEmpty());

    menu->setEnabled(true);
    tap(spot);
    tap(elsewhere);
    EXPECT_THAT(events(), ElementsAre("on"));
}

TEST_F(Touches, AButtonMayBeRemovedByItsOwnCallbackOrWhileHeld) {
    Node* popup = show(Node::create());
    Button* closer = popup->addChild(button("unused"));
    // The callback removes its own popup and then replaces itself, but still reads word
    // afterwards. Whoever calls it has to keep both the button and the running callback alive
    // until it returns.
    closer->setCallback([this, popup, closer, word = std::string("closed the popup to the end")] {
        popup->removeFromParent();
        closer->setCallback({});
        happened.push_back(word);
    });
    tap(spot);
    tap(spot);
    EXPECT_THAT(events(), ElementsAre("closed the popup to the end"));

    // The release comes once straight after the removal and once after two steps, when the button
    // may already be destroyed.
    for (const int stepsUntilRelease : {0, 2}) {
        Button* held = show(button("held"));
        press(spot);
        held->removeFromParent();
        step(stepsUntilRelease);
        slide(spot);
        release(spot);
    }
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Touches, AButtonThatIsHiddenWithItsPopupWhileHeldDoesNotFire) {
    Node* popup = show(Node::create());
    popup->addChild(button("fired"));
    press(spot);
    // Only the parent is hidden and the button's own setting is untouched, so the parents'
    // visibility has to count as well.
    popup->setVisible(false);
    release(spot);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Touches, TwoFingersCannotPressTwoButtons) {
    show(button("first"));
    show(button("second", elsewhere));
    press(spot, 1);
    press(elsewhere, 2);
    release(spot, 1);
    release(elsewhere, 2);
    EXPECT_THAT(events(), ElementsAre("first"));
}

TEST_F(Touches, ALayerHearsOnlyTheTouchesAndKeysThatBeganInItsTime) {
    press(spot);
    show(std::make_shared<Listener>(happened));
    slide(spot);
    release(spot);
    EXPECT_THAT(events(), IsEmpty());

    press(spot);
    slide(elsewhere);
    core.input().cancelAllTouches();
    press(spot);
    // The key makes the listener put a new one in its place. The release then goes unheard: the
    // old layer is gone, and the new one was not there when the touch began.
    core.input().keyPressed(Key::Back);
    release(spot);
    EXPECT_THAT(events(), ElementsAre("began", "moved", "cancelled", "began", "key"));
}

// Ten rows of 50 in a view from (100, 100) to (300, 220), each with a button around x 120.
class Table : public Touches {
protected:
    // The largest offset at rest: ten rows of 50 less the view of 120 give 380.
    static constexpr float end = 10 * 50 - 120;

    Table() {
        // The table is ready here, because its initialiser runs before this body.
        table->setPosition({100, 100});
        std::vector<Ref<Node>> rows;
        for (int row = 0; row < 10; ++row)
            rows.push_back(button("button " + std::to_string(row), {20, 25}));
        table->setCells(rows);
        table->setTapHandler([this](std::size_t cell) { happened.push_back("cell " + std::to_string(cell)); });
    }

    // A step for each ten units, and the finger stays down.
    Vec2 drag(Vec2 from, int upwards) {
        press(from);
        for (int done = 10; done <= std::abs(upwards); done += 10) {
            slide(from + Vec2{0, upwards < 0 ? -done : done});
            step();
        }
        return from + Vec2{0, upwards};
    }

    TableView* table = show(TableView::create({200, 120}, {200, 50}, TableView::Direction::Vertical));
};

TEST_F(Table, WhatIsClippedAwayNeitherShowsNorTakesTouches) {
    ASSERT_EQ(drawn().size(), 3);
    // The button of row 2 spans y 85 to 105 and is cut at the view's lower edge, 100. So a tap at
    // 103 reaches it, and one at 97 does not.
    EXPECT_EQ(drawn()[2].place, (Rect{100, 100, 140, 105}));
    tap({120, 195});
    tap({120, 103});
    tap({120, 97});
    tap({250, 150});
    EXPECT_THAT(events(), ElementsAre("button 0", "button 2", "cell 1"));
}

TEST_F(Table, ADragFromAButtonScrollsButATrembleStillPresses) {
    const Vec2 finger = drag({120, 145}, 50);
    // Holding the finger still takes the speed out of the release, so the offset stays at the 50
    // that were dragged. The button of row 2 then stands where that of row 1 was, at y 145.
    step(30);
    release(finger);
    step(60);
    EXPECT_NEAR(table->offset(), 50, 0.01f);
    EXPECT_THAT(events(), IsEmpty());

    press({120, 145});
    slide({121, 149});
    release({121, 149});
    EXPECT_THAT(events(), ElementsAre("button 2"));
}

TEST_F(Table, GlidesOnAfterAFlickAndComesToRest) {
    release(drag({250, 110}, 80));
    step(200);
    const float rest = table->offset();
    // The drag itself covers only 80, so the rest must come from gliding.
    EXPECT_GT(rest, 150);
    EXPECT_LT(rest, end);
    step(10);
    EXPECT_EQ(table->offset(), rest);
}

TEST_F(Table, GivesWayBeyondItsEndsAndBouncesBack) {
    const Vec2 finger = drag({250, 210}, -100);
    // Beyond the end the table follows, but by less than the finger's 100.
    EXPECT_THAT(table->offset(), testing::AllOf(testing::Lt(-10), testing::Gt(-100)));
    release(finger);
    step(60);
    EXPECT_EQ(table->offset(), 0);

    drag({250, 110}, 450);
    EXPECT_GT(table->offset(), end);
    core.input().cancelAllTouches();
    step(60);
    EXPECT_EQ(table->offset(), end);
}

TEST_F(Table, TheWheelScrollsTheEnabledTableUnderItWithinItsEnds) {
    const auto offsetAfter = [this](Vec2 point, float notches) {
        core.input().wheelTurned(point, notches);
        return table->offset();
    };
    EXPECT_EQ(offsetAfter(elsewhere, -1), 0);
    EXPECT_EQ(offsetAfter({120, 195}, 1), 0);
    EXPECT_GT(offsetAfter({120, 195}, -1), 0);
    // Unlike a finger, the wheel cannot pull the table past its end, however far it turns.
    EXPECT_EQ(offsetAfter({120, 195}, -100), end);
    table->setEnabled(false);
    EXPECT_EQ(offsetAfter({120, 195}, 1), end);
}

TEST_F(Table, ARowsButtonMayReplaceTheRows) {
    // The callback destroys the row that holds its own button while it is still running.
    table->setCells({Button::create("small.png", {20, 25}, [this] { table->setCells({button("new", {20, 25})}); })});
    tap({120, 195});
    step();
    tap({120, 195});
    // This point is inside the view but below the only row, so no cell is reported.
    tap({250, 120});
    EXPECT_THAT(events(), ElementsAre("new"));
}

TEST_F(Touches, AHorizontalTableFollowsTheFingerAtAnyScale) {
    Node* holder = show(Node::create());
    holder->setScale(2);
    auto* table = holder->addChild(TableView::create({100, 50}, {60, 50}, TableView::Direction::Horizontal));
    table->setCells({Node::create(), Node::create(), button("third", {20, 25})});
    press({190, 50});
    // The finger moves 120 on the screen, which is 60 inside the holder at scale 2. The third
    // button then stands at 2 * 60 + 20 - 60 = 80, so the tap goes to 160.
    slide({70, 50});
    release({70, 50});
    EXPECT_EQ(table->offset(), 60);
    tap({160, 50});
    EXPECT_THAT(events(), ElementsAre("third"));
}

} // namespace
} // namespace engine
