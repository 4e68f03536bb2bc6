#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <optional>
#include <utility>

namespace engine {

class DrawList;

// A place in the scene tree. A node owns its children, draws those of negative z behind itself and the rest in
// front, equal z in order of arrival, and runs its actions and schedules while it is on stage.
//
// Removing a node is safe at any moment, from its own callbacks too: it gets no further callback, but the engine
// keeps it and its children alive until the end of the step, or of the next one if none is under way.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int noTag = -1;
    static constexpr float opaque = 255;

    static Ref<Node> create() { return std::make_shared<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree. Adding gives the child back, borrowed, to set up further.
    template <class T>
    T* addChild(Ref<T> child, int z = 0, int childTag = noTag) {
        T* borrowed = child.get();
        adopt(std::move(child), z, childTag);
        return borrowed;
    }
    // The hindmost child with that tag, if there is one and it is a T.
    template <class T = Node>
    T* childByTag(int wanted) const {
        return dynamic_cast<T*>(findChild(wanted));
    }
    void removeChildByTag(int wanted);
    void removeAllChildren();
    void removeFromParent();
    const std::vector<Ref<Node>>& children() const { return childList; }
    Node* parent() const { return parentNode; }
    bool isOnStage() const { return onStage; }
    int tag() const { return tagNumber; }
    void setTag(int newTag) { tagNumber = newTag; }
    int zOrder() const { return depth; }

    // Placement. The anchor, in shares of the size, stands at the position; the node scales and turns about it.
    Vec2 position() const { return place; }
    void setPosition(Vec2 point) { place = point; }
    Size size() const { return extent; }
    virtual void setSize(Size newSize) { extent = newSize; }
    Vec2 anchor() const { return anchorShare; }
    void setAnchor(Vec2 share) { anchorShare = share; }
    Vec2 scale() const { return scaling; }
    void setScale(Vec2 factors) { scaling = factors; }
    void setScale(float factor) { scaling = {factor, factor}; }
    float rotation() const { return turn; }
    void setRotation(float degreesClockwise) { turn = degreesClockwise; }

    Transform toParent() const;
    Transform toView() const;
    // The upright box around the node in its parent's coordinates.
    Rect boundingBox() const { return toParent().apply(Rect::of(extent)); }
    // The part of the node's own coordinates outside which its children neither show nor take touches.
    virtual std::optional<Rect> clipBox() const { return std::nullopt; }

    // Looks. Colour and opacity are the node's own and do not reach its children, unless it fades them.
    bool isVisible() const { return visible; }
    void setVisible(bool shown) { visible = shown; }
    // Visible, and so is every node above it.
    bool isShown() const { return visible && (!parentNode || parentNode->isShown()); }
    Color color() const { return tint; }
    void setColor(Color newColor) { tint = newColor; }
    float opacity() const { return solidity; }
    void setOpacity(float newOpacity) { solidity = newOpacity; }
    void setFadesChildren(bool fades) { fadesChildren = fades; }

    // Actions and schedules first advance in the step after the one they were started in.
    void run(std::vector<Action> actions);
    void repeat(std::vector<Action> actions);
    void stopActions();
    void everyStep(std::function<void()> callback);
    void every(float seconds, std::function<void()> callback);
    void after(float seconds, std::function<void()> callback);
    void unscheduleAll();

protected:
    // The node, or one above it, has just been taken out of its parent. Its destructor runs a moment later.
    virtual void onRemoved() {}
    // For a node that moves by itself: animate() is called in every step for which isAnimating().
    virtual bool isAnimating() const { return false; }
    virtual void animate() {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toView*/, float /*alpha*/) const {}

    // Makes the position that of the bottom left corner, while the node still scales about its anchor.
    void placeByCorner() { byCorner = true; }

private:
    friend class Engine;

    struct Job {
        Ref<Sequence> sequence;
        std::uint64_t startedInStep;
    };

    void adopt(Ref<Node> child, int z, int childTag);
    Node* findChild(int wanted) const;
    void enterStage();
    void leaveTree();
    void start(std::vector<Job>& jobs, std::vector<Action> actions, bool forEver);
    void advance(std::vector<Job>& jobs);
    void collectBusy(std::vector<Node*>& busy);
    void step();
    void drawTree(DrawList& list, const Transform& parentToView, float parentAlpha) const;

    Node* parentNode = nullptr;
    std::vector<Ref<Node>> childList; // back to front
    std::vector<Job> running;
    std::vector<Job> schedules;
    int tagNumber = noTag;
    int depth = 0;

    Vec2 place;
    Size extent;
    Vec2 anchorShare{0.5f, 0.5f};
    Vec2 scaling{1, 1};
    float turn = 0;
    Color tint;
    float solidity = opaque;
    bool byCorner = false;
    bool visible = true;
    bool fadesChildren = false;
    bool onStage = false;
};

} // namespace engine
