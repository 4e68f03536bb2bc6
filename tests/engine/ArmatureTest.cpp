/*
 * Checks how keyed tracks become poses and how a rigged figure plays, blends and reports its
 * movements. The fixture packages a rig of two bones and one picture, loads it and shows the
 * figure at (200, 100). Tests then start a movement, step the core frame by frame, and read the
 * result as poses, drawn quads or recorded events.
 */
#include "Stage.h"

#include "engine/animation/Armature.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Poses are asked for by index, and body is the first bone in the rig.
constexpr std::size_t body = 0;

class Armatures : public Stage {
protected:
    // The rig has to be packaged before it is loaded, and loaded before a figure is created from
    // it.
    Armatures() {
        package("doll.xml", R"(<armature name="doll">
            <bone name="body"/>
            <bone name="arm" parent="body" x="0" y="50"/>
            <part frame="small.png" bone="arm" x="0" y="40" blend="add"/>
            <movement name="walk" frames="10" loop="true">
                <track bone="body"><key at="0" ease="linear"/><key at="10" x="100"/></track>
            </movement>
            <movement name="strike" frames="6" blend="4">
                <track bone="body"><key at="0" y="40" alpha="0.5"/></track>
                <track bone="arm"><key at="0" turn="90" alpha="0.4"/></track>
            </movement>
        </armature>)");
        core.assets().loadRig("image.png", "sheet.plist", "doll.xml");
        doll = show(Armature::create("doll"));
        doll->setPosition({200, 100});
    }

    void recordEvents() {
        doll->setMovementHandler([this](Armature&, MovementEvent event, const std::string& movement) {
            // The words stand in the order of the MovementEvent values, which index them.
            constexpr std::array names{" starts", " ends", " loops"};
            happened.push_back(movement + names.at(static_cast<std::size_t>(event)));
        });
    }

    Armature* doll;
};

TEST(Track, EasesBetweenKeysAndHoldsBeyondThem) {
    using enum Track::Ease;
    // Frame 5 is a quarter of the way from key 4 to key 8, so a turn of 64 gives 16 when linear
    // and 64/16 = 4 when easing in.
    const std::pair<Track::Ease, float> quarterWay[]{{Linear, 16}, {Smooth, 10}, {In, 4}, {Out, 28}, {Hold, 0}};
    for (const auto& [ease, turn] : quarterWay) {
        const Track track{{{4, {}, ease}, {8, {.turn = 64}}}};
        EXPECT_EQ(track.poseAt(0).turn, 0);
        EXPECT_EQ(track.poseAt(5).turn, turn);
        EXPECT_EQ(track.poseAt(8).turn, 64);
        EXPECT_EQ(track.poseAt(99).turn, 64);
    }
}

TEST_F(Armatures, PartsTurnAboutTheirBonesAndInheritFromParents) {
    EXPECT_EQ(drawn().at(0).place, (Rect{200, 140, 240, 160}));
    doll->play("strike");
    const Quad arm = drawn().at(0);
    // The picture's centre lies 20 to the right of the bone at (200, 150). A clockwise quarter
    // turn puts it 20 below, and the body's shift lifts it by 40, to (200, 170).
    EXPECT_LT(distance(arm.place.centre(), {200, 170}), 0.001f);
    EXPECT_NEAR(arm.place.height(), 40, 0.001f);
    // The alphas multiply: 0.5 x 0.4 x 255 = 51. Additive blending leaves the alpha channel at 0.
    EXPECT_THAT(arm.color, ElementsAre(51, 51, 51, 0));
}

TEST_F(Armatures, ANewMovementBlendsFromThePoseOnScreen) {
    doll->play("walk");
    step(4);
    doll->play("strike");
    EXPECT_EQ(doll->poseOf(body).shift, Vec2(40, 0));
    step(2);
    EXPECT_EQ(doll->poseOf(body).shift, Vec2(20, 20));

    // Restarted halfway, the blend sets out from (20, 20), not from either movement's own pose.
    doll->play("strike", {.blend = 2});
    step();
    EXPECT_EQ(doll->poseOf(body).shift, Vec2(10, 30));
    step();
    EXPECT_EQ(doll->poseOf(body).shift, Vec2(0, 40));
}

TEST_F(Armatures, ReportStartsLoopsAndEndsOnTime) {
    recordEvents();
    doll->play("walk");
    step(29);
    EXPECT_THAT(events(), ElementsAre("walk starts", "walk loops", "walk loops"));

    // The option overrides the rig's loop="true", so the movement ends after 10 frames and holds
    // its last pose.
    doll->play(0, {.loop = false});
    step(9);
    EXPECT_THAT(events(), ElementsAre("walk starts"));
    step(50);
    EXPECT_THAT(events(), ElementsAre("walk ends"));
    EXPECT_EQ(doll->poseOf(body).shift, Vec2(100, 0));
}

TEST_F(Armatures, AHandlerMayPlayTheNextMovementOrRemoveTheArmature) {
    doll->setMovementHandler([this](Armature& self, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::Complete)
            self.play(0, {.blend = 1, .loop = true});
        if (event == MovementEvent::LoopComplete) {
            // The handler removes the figure, itself and the rig while it is still running, and
            // reads the movement's name afterwards, so all of that must outlast the call.
            self.removeFromParent();
            self.setMovementHandler({});
            core.assets().unloadRig("doll.xml");
            happened.push_back("removed after " + movement);
        }
    });
    doll->play("strike");
    step(15);
    EXPECT_THAT(events(), IsEmpty());
    step(50);
    EXPECT_THAT(events(), ElementsAre("removed after walk"));
}

TEST_F(Armatures, UnknownNamesAreLoggedAndChangeNothing) {
    doll->play("walk");
    doll->play("dance");
    doll->play(2);
    doll->play(-1);
    EXPECT_EQ(doll->movementName(), "walk");
    show(Armature::create("ghost"))->play("walk");
    step();
    EXPECT_EQ(drawn().size(), 1);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("dance"), HasSubstr("2"), HasSubstr("-1"), HasSubstr("ghost")));
}

} // namespace
} // namespace engine
