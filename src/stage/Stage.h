// The world that the course runs in: the display tree, its clock, and the services around it.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "stage/Clip.h"
#include "stage/Fonts.h"
#include "stage/KeyHandlers.h"
#include "stage/Loader.h"
#include "stage/Microphone.h"
#include "stage/Pointer.h"

namespace vovo {

class Stage {
public:
    static constexpr Rect area{0, 0, 1280, 800};

    Stage(Platform platform, std::shared_ptr<const Library> art);
    ~Stage();

    const Platform platform;
    const std::shared_ptr<const Library> art;
    Random random;
    Fonts fonts;
    Sounds sounds;
    Microphone microphone;
    Loader load;
    Pointer pointer;
    KeyHandlers keys;

    Clip& root() const { return *top; }
    /// A new clip of one of the application's symbols, for `Clip::add`.
    std::unique_ptr<Clip> make(std::string_view symbol);

    /// Adds to `fonts`, and lays the texts that are on the stage out again.
    Result<> addFont(const std::string& name, const Bytes& file);
    /// Parses the artwork's drawings on a worker, and from the next tick on makes the fonts ready
    /// for each size of its texts, a size a tick (again after each font that is added), so that
    /// the first showing of a screen waits for neither.
    void prepareArt();

    double frameRate() const { return rate; }
    /// The next tick comes one period of the new rate from now. A rate outside 0.01 to 1,000 a
    /// second takes the nearer of the two; one that is no number changes nothing.
    void setFrameRate(double framesPerSecond);
    /// How many ticks have begun.
    std::int64_t ticks() const { return tickCount; }
    /// Called once a tick, after the frame scripts, from the next tick on.
    Handle onEnterFrame(std::function<void()> listener);
    /// A repeating timer that does not depend on the frame rate. It fires a thousand times a
    /// second at the most.
    Handle every(Time interval, std::function<void()> listener);

    /// The field that is typed into, if any.
    TextField* focus() const;
    void setFocus(TextField* field);

    /// A sound or video that was loaded from this address has begun to play.
    Signal<const std::string&> mediaStarted;

    // For whoever turns the stage: the window or the driver.

    /// Does all that is due by the clock, dropping no tick.
    void run();
    /// When `run` should be called next.
    Time nextDue() const;
    /// `input` is in the stage's coordinates.
    void takePointer(const PointerInput& input);
    void takeKey(int code);
    void takeText(const TextInput& input);
    /// The on-screen keyboard was put away, which leaves no field with the focus.
    void takeKeyboardClosed();
    /// Grows whenever the picture may have changed.
    std::uint64_t revision() const { return changes; }

    /// Runs code that comes from outside a tick, and then frees the nodes that it removed.
    template <typename Handler>
    void handle(Handler&& handler) {
        ++handlersRunning;
        std::forward<Handler>(handler)();
        if (--handlersRunning == 0) freeTheDead();
    }

private:
    friend class Clip;
    friend class Node;
    friend class Renderer;
    friend class TextField;
    friend class VideoPlayer;

    struct Timer {
        Time interval;
        Time due;
        Signal<> fired{};
    };

    std::uint64_t change() { return ++changes; }
    bool isRoot(const Node& node) const { return &node == top.get(); }
    static void layOutTextsAgain(Node& node);
    void bury(std::unique_ptr<Node> node);
    void freeTheDead();
    Time nextTick() const;
    Time nextEvent() const;
    void tick();

    double rate = standardFrameRate;
    Time rateSince;
    /// Of the artwork's texts, that the fonts are still to be made ready for.
    std::vector<int> fontSizesDue;
    bool preparingArt = false;
    Handle parsingDrawings;
    std::int64_t ticksAtRate = 0;
    std::int64_t tickCount = 0;
    /// While catching up, the moment that the running tick stands for.
    std::optional<Time> tickTime;
    Time lastRun{};
    Signal<> enterFrame;
    /// Keeps the video players going at any frame rate.
    Signal<> pulse;
    std::list<std::shared_ptr<Timer>> timers;
    Ref<TextField> focused;
    /// Fields with a text to come, whose pictures the renderer is to make ahead.
    std::vector<Ref<TextField>> foreseen;
    std::uint64_t changes = 0;
    int handlersRunning = 0;
    Handle decodingArtSounds;
    std::vector<std::unique_ptr<Node>> dead;
    std::unique_ptr<Clip> top;
};

}  // namespace vovo
