// A symbol brought to life: a timeline with children. docs/architecture.md gives its rules.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "stage/Library.h"
#include "stage/Node.h"
#include "stage/Sound.h"

namespace vovo {

class TextField;

class Clip final : public Node {
public:
    /// An empty clip of one frame.
    explicit Clip(Stage& stage);
    /// Throws `ArtError` if the library has no such symbol.
    Clip(Stage& stage, const std::shared_ptr<const Library>& library, std::string_view symbol);
    ~Clip() override;

    const std::string& symbolName() const { return symbol.name; }

    // Children. A path is names joined by dots; clips without a name do not count in it.

    /// Null if it is not there now, or is not a `T`.
    template <typename T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }
    /// Throws `ArtError`, naming the symbol, if it is not there.
    template <typename T = Node>
    T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (!found) throwMissing("child", path);
        return *found;
    }
    Clip& clip(std::string_view path) const { return child<Clip>(path); }
    TextField& text(std::string_view path) const;

    /// Puts a node on top, or just below the child `above`. It stays through all frames.
    template <typename T>
    T& add(std::unique_ptr<T> node, const Node* above = nullptr) {
        T& added = *node;
        addNode(std::move(node), above);
        return added;
    }
    void removeChildren();
    /// From the bottom up.
    std::vector<Node*> children() const;
    int numChildren() const { return static_cast<int>(entries.size()); }

    /// Makes a `T` that lives exactly as long as this clip: the code behind it.
    template <typename T, typename... Args>
    T& attach(Args&&... args) {
        return attach(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <typename T>
    T& attach(std::unique_ptr<T> behaviour) {
        T& attached = *behaviour;
        behaviours.emplace_back(std::move(behaviour));
        return attached;
    }

    // The timeline. Frames count from 1 within their scene; one beyond it means its nearest.

    int currentFrame() const;
    /// The length of the current scene.
    int totalFrames() const;
    const std::string& currentScene() const;
    /// The last label at or before the current frame in its scene; empty if there is none.
    std::string currentLabel() const;
    bool hasLabel(std::string_view label) const;
    /// The frame of a label within a scene; none if it has no such label. Each scene may have a
    /// label of the same name.
    std::optional<int> labelledFrame(std::string_view scene, std::string_view label) const;
    bool hasScene(std::string_view scene) const;
    bool isPlaying() const { return playing; }

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void gotoAndPlay(int frame, std::string_view scene = {}) { go({frameIn(scene, frame), true}); }
    void gotoAndStop(int frame, std::string_view scene = {}) { go({frameIn(scene, frame), false}); }
    void gotoAndPlay(std::string_view label) { go({frameOf(label), true}); }
    void gotoAndStop(std::string_view label) { go({frameOf(label), false}); }

    /// While held, neither it nor any clip inside it advances, though they count as playing.
    void setHeld(bool hold);
    bool isHeld() const { return held || (parent() && parent()->isHeld()); }

    /// Binds a frame script, which runs each time the clip enters that frame.
    Handle onFrame(int frame, Listener script) { return onFrame({}, frame, std::move(script)); }
    Handle onFrame(std::string_view scene, int frame, Listener script);
    /// Binds a script to all frames. It runs before each frame's own.
    Handle onEveryFrame(Listener script) { return everyFrame.connect(std::move(script)); }
    /// A clip enters its frame 1 before any script can be bound; this runs them afterwards.
    void runFrameScripts();

    Rect localBounds() const override;

private:
    friend class Node;
    friend class Pointer;
    friend class Renderer;
    friend class Stage;

    struct Entry {
        std::unique_ptr<Node> node;
        /// Null for a child that code added.
        const Placement* placement;
    };
    struct Move {
        int frame;
        bool play;
    };

    Clip(Stage& stage, std::shared_ptr<const Library> library, const Symbol& symbol);

    Clip* asClip() override { return this; }
    void die() override;
    void setPressed(bool pressed) override;

    Node* findNode(std::string_view path) const;
    Node* findNamed(std::string_view name) const;
    [[noreturn]] void throwMissing(std::string_view what, std::string_view name) const;
    void addNode(std::unique_ptr<Node> node, const Node* above);
    std::vector<Entry>::iterator entryOf(const Node* child);
    void removeChild(Node& child);
    void raiseChild(Node& child);
    std::unique_ptr<Node> build(const Placement& placement);
    void placeChildren(int previousFrame);

    FrameSet::Range sceneRange(std::string_view scene) const;
    int frameIn(std::string_view scene, int sceneFrame) const;
    int frameOf(std::string_view label) const;
    void setPlaying(bool play);
    void go(Move move);
    void showFrame(int newFrame);
    void collectRunning(std::vector<Ref<Clip>>& running);
    void advance();
    void playSounds();
    void followWithSounds();
    void followWithAllSounds();

    std::shared_ptr<const Library> library;
    const Symbol& symbol;
    std::vector<Entry> entries;
    /// Counted through all scenes.
    int frame = 0;
    bool playing = true;
    bool held = false;
    bool scriptsDue = false;
    bool inScript = false;
    std::optional<Move> deferred;
    Signal<> everyFrame;
    std::map<int, Signal<>> scripts;
    std::vector<Channel> eventSounds;
    std::map<const SoundCue*, Channel> syncedSounds;
    std::vector<std::shared_ptr<void>> behaviours;
};

}  // namespace vovo
