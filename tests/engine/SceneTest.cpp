/*
 * Checks how scene nodes are ordered, placed, sized, faded and clipped. Most tests build a small
 * tree on the shared stage and read back the quads it draws or the boxes of its nodes; the last
 * one feeds a draw list directly. Expected numbers follow from the stage's two frames, 40 x 20 and
 * 80 x 60.
 */
#include "Stage.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Scene = Stage;

TEST_F(Scene, NegativeZDrawsBehindTheParentAndEqualZInOrderOfArrival) {
    const auto numbered = [](std::uint8_t number) {
        auto sprite = Sprite::create("small.png", {100, 100});
        // The red channel carries the number, so the drawing order can be read from the quads.
        sprite->setColor({number, 0, 0});
        return sprite;
    };
    Sprite* parent = show(numbered(0));
    std::uint8_t number = 0;
    for (const int z : {1, -1, 0, 1, -1, -2, 0})
        parent->addChild(numbered(++number), z);

    std::vector<int> order;
    for (const Quad& quad : drawn())
        order.push_back(quad.color[0]);
    // Sorted by z: 6 at -2, then 2 and 5 at -1, the parent itself, 3 and 7 at 0, and 1 and 4 at 1.
    EXPECT_THAT(order, ElementsAre(6, 2, 5, 0, 3, 7, 1, 4));
}

TEST_F(Scene, LayersAndMenusArePlacedByTheirCornerAndScaleAboutTheirCentre) {
    for (const Ref<Node>& node : {Ref<Node>(std::make_shared<Layer>()), Ref<Node>(Menu::create())}) {
        node->setPosition({10, 20});
        EXPECT_EQ(node->boundingBox(), (Rect{10, 20, 810, 500}));
        node->setScale({0.5f, 2});
        // The centre (410, 260) stays put while the width halves to 400 and the height doubles to
        // 960.
        EXPECT_EQ(node->boundingBox(), (Rect{210, -220, 610, 740}));
    }
}

TEST_F(Scene, ChildrenFollowTheirParentsAnchorScaleAndClockwiseTurn) {
    Sprite* parent = show(Sprite::create("small.png", {400, 240}));
    parent->setScale(2);
    parent->setRotation(90);
    Node* atRightEdge = parent->addChild(Node::create());
    atRightEdge->setPosition({40, 10});
    // The child is 20 right of the parent's centre; scaled to 40 and turned clockwise, it lies 40
    // below.
    EXPECT_LT(distance(atRightEdge->toView().apply(Vec2{}), {400, 200}), 0.001f);
    EXPECT_LT(distance(parent->toView().undo({400, 200}), {40, 10}), 0.001f);
}

TEST_F(Scene, SizesFollowThePictureUnlessOneWasSet) {
    Sprite* sprite = show(Sprite::create("small.png", {100, 100}));
    sprite->setFrame("big.png");
    EXPECT_EQ(sprite->size(), (Size{80, 60}));
    sprite->setSize({10, 10});
    sprite->setFrame("small.png");
    EXPECT_EQ(sprite->size(), (Size{10, 10}));
    // A set size changes the node's box, not the picture, which keeps its 40 x 20 about the same
    // centre.
    EXPECT_EQ(drawn().at(0).place, (Rect{80, 90, 120, 110}));

    const auto button = Button::create("small.png", {}, {});
    button->setSelectedFrame("big.png");
    EXPECT_EQ(button->size(), (Size{40, 20}));
    button->setNormalFrame("big.png");
    EXPECT_EQ(button->size(), (Size{80, 60}));
}

TEST_F(Scene, OpacityReachesTheChildrenOnlyOfANodeThatFadesThem) {
    Sprite* mask = show(Sprite::create("big.png", {100, 100}));
    mask->setOpacity(51);
    mask->addChild(Node::create())->addChild(Sprite::create("small.png"))->setColor({200, 100, 0});
    EXPECT_THAT(drawn().at(0).color, ElementsAre(51, 51, 51, 51));
    EXPECT_THAT(drawn().at(1).color, ElementsAre(200, 100, 0, 255));

    mask->setFadesChildren(true);
    // An opacity of 51 is a fifth, and it passes through the plain node in between: 200 becomes
    // 40.
    EXPECT_THAT(drawn().at(1).color, ElementsAre(40, 20, 0, 51));
    mask->setVisible(false);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Scene, AStencilCutsThePictureAndNotJustItsPlace) {
    const auto stencil = Sprite::create("small.png", {80, 100});
    show(ClipNode::create(stencil))->addChild(Sprite::create("small.png", {100, 100}));
    show(Sprite::create("small.png", {300, 100}));

    ASSERT_EQ(drawn().size(), 2);
    EXPECT_EQ(drawn()[0].place, (Rect{80, 90, 100, 110}));
    // The frame covers half the texture's width and a quarter of its height; the clip leaves its
    // left half.
    EXPECT_EQ(drawn()[0].source, (Rect{0, 0, 0.25f, 0.25f}));
    EXPECT_EQ(drawn()[1].place, (Rect{280, 90, 320, 110}));
    // The stencil now ends at 80, just where the picture begins, so nothing is left to draw.
    stencil->setPosition({60, 100});
    EXPECT_EQ(drawn().size(), 1);
}

TEST(DrawList, ATurnedQuadKeepsExactlyWhatLiesInsideTheClip) {
    DrawList list;
    const Texture texture;
    list.begin({100, 100});
    list.pushClip({40, 40, 60, 60});
    list.add(texture, {{-10, -10, 10, 10}, {}}, Transform::place({}, {1, 1}, 45, {50, 50}), {});

    float area = 0;
    const auto& corners = list.vertices();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i].position;
        // The next corner wraps within its own group of four, so corner 7 is joined to 4.
        const Vec2 to = corners[i / 4 * 4 + (i + 1) % 4].position;
        area += (from.x * to.y - from.y * to.x) / 2;
    }
    EXPECT_NEAR(area, 331.37f, 0.05f); // a regular octagon
    EXPECT_THAT(list.batches(), ElementsAre(testing::FieldsAre(&texture, 0, corners.size() / 4)));
}

} // namespace
} // namespace engine
