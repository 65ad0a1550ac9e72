// Anything that can stand on the stage.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Signal.h"
#include "stage/Symbol.h"

namespace vovo {

class Canvas;
class Clip;
class Preparation;
class Shape;
class Stage;

/// Points at a node that may be removed, and is null from then on.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : node(&node), life(node.life) {}

    T* get() const { return life.expired() ? nullptr : node; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life.expired(); }

private:
    T* node = nullptr;
    std::weak_ptr<const void> life;
};

/// Pointer events reach the node under the pointer and then each clip around it. A click is a
/// press and a release on the same node.
enum class Mouse { press, release, click, over, out, move };

class Node {
public:
    using Listener = std::function<void()>;

    Node(const Node&) = delete;
    virtual ~Node() = default;

    Stage& stage() const { return owner; }
    Clip* parent() const { return container; }
    const std::string& name() const { return instanceName; }
    void setName(std::string name) { instanceName = std::move(name); }

    /// Takes it off the stage. It is dead at once, and hears and says nothing more, but it is only
    /// freed when the running tick or event is over: a handler may remove its own clip.
    void remove();
    bool alive() const { return life != nullptr; }
    /// Puts it above its siblings.
    void raise();

    const Pose& pose() const { return current; }
    double x() const { return current.x; }
    double y() const { return current.y; }
    Point position() const { return {current.x, current.y}; }
    double alpha() const { return current.alpha; }
    void setPose(const Pose& pose);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setAlpha(double alpha);

    bool visible() const { return isVisible; }
    /// It is on the stage, and it and all clips around it are visible.
    bool showing() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// It then shows only through that shape, which is not drawn itself.
    void setMask(Shape& shape);
    const Shape* mask() const;

    /// Its box in its own coordinates. A clip's is around all its children, hidden ones too.
    virtual Rect localBounds() const = 0;
    /// Its box in its parent's coordinates.
    Rect bounds() const { return toParent().map(localBounds()); }
    Rect stageBounds() const { return toStage().map(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    bool overlaps(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }
    bool covers(Point onStage) const;
    Transform toParent() const;
    Transform toStage() const;

    /// While false, the pointer goes through it and its children.
    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }
    /// A button shows the hand cursor, and its artwork sinks while it is pressed.
    void setButton(bool button) { isButton = button; }

    Handle on(Mouse event, Listener listener);
    Handle onPress(Listener listener) { return on(Mouse::press, std::move(listener)); }
    Handle onClick(Listener listener) { return on(Mouse::click, std::move(listener)); }

    /// A named event reaches only the listeners of this very node, at once.
    Handle on(std::string_view event, Listener listener);
    void dispatch(std::string_view event);

    /// Called once a tick, after the frame scripts, from the next tick on.
    Handle onEnterFrame(Listener listener);

protected:
    explicit Node(Stage& stage);

    /// What it draws has changed.
    void redraw();
    virtual void die();

private:
    friend class Clip;
    friend class Pointer;
    friend class Renderer;
    friend class Stage;
    template <typename T>
    friend class Ref;

    /// The box that `paint` stays within.
    virtual Rect paintBounds() const { return localBounds(); }
    /// It fills `localBounds` so that nothing below shows.
    virtual bool opaque() const { return false; }
    /// Makes, on the main thread, what `paint` draws. Painting then reads only, since the bands of
    /// the screen are painted on several threads at once.
    virtual void prepare(Preparation&) const {}
    virtual void paint(Canvas&) const {}
    virtual Clip* asClip() { return nullptr; }
    virtual void setPressed(bool) {}

    void dispatch(Mouse event);

    Stage& owner;
    Clip* container = nullptr;
    std::shared_ptr<const void> life;
    /// Unique for every node and every look that it has had.
    std::uint64_t revision;
    std::string instanceName;
    Pose current;
    Point origin;
    double sunk = 0;
    bool isVisible = true;
    bool mouseEnabled = true;
    bool isButton = false;
    bool isMask = false;
    Ref<Shape> maskShape;
    std::map<Mouse, Signal<>> mouseListeners;
    std::map<std::string, Signal<>, std::less<>> namedListeners;
};

}  // namespace vovo
