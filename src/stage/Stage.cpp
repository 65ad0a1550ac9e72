#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

#include "platform/Diagnostics.h"
#include "stage/Svg.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

/// Sounds and videos are looked after this often even when frames are rare. It is a little more
/// than a usual frame, so that it never adds a wake-up of its own.
constexpr Time longestRest = std::chrono::milliseconds(40);

/// A rate of nothing would put the next tick at no time at all.
constexpr double slowestFrameRate = 0.01;
constexpr double fastestFrameRate = 1000;

}  // namespace

Stage::Stage(Platform given, std::shared_ptr<const Library> artwork)
    : platform(std::move(given)),
      art(std::move(artwork)),
      random(platform.seed),
      sounds(*this, platform.audio.mixer),
      microphone(platform.audio),
      load(*this, platform),
      pointer(*this),
      rateSince(platform.clock.now()),
      lastRun(rateSince) {
    top = std::make_unique<Clip>(*this);
    decodingArtSounds = platform.workers.run([library = art] { return library->decodeSounds(); },
                                             [](const Result<>& outcome) {
                                                 if (!outcome) diagnose("{}", outcome.reason());
                                             });
}

Stage::~Stage() {
    // The code behind the clips may still use the stage as it goes.
    freeTheDead();
    top->removeChildren();
    freeTheDead();
}

std::unique_ptr<Clip> Stage::make(std::string_view symbol) {
    return std::make_unique<Clip>(*this, art, symbol);
}

Result<> Stage::addFont(const std::string& name, const Bytes& file) {
    const int before = fonts.revision();
    Result<> added = fonts.add(name, file);
    if (added) layOutTextsAgain(*top);
    if (fonts.revision() != before && preparingArt) prepareArt();
    return added;
}

void Stage::prepareArt() {
    if (!std::exchange(preparingArt, true)) {
        parsingDrawings = platform.workers.run(
            [drawings = art->drawings()] {
                for (const auto& drawing : drawings) drawing->prepare();
                return true;
            },
            [](bool) {});
    }
    const std::set<int> sizes = art->textSizes();
    fontSizesDue.assign(sizes.begin(), sizes.end());
}

void Stage::layOutTextsAgain(Node& node) {
    if (auto* field = dynamic_cast<TextField*>(&node)) field->changed();
    if (const Clip* clip = node.asClip()) {
        for (Node* child : clip->children()) layOutTextsAgain(*child);
    }
}

void Stage::setFrameRate(double framesPerSecond) {
    if (std::isnan(framesPerSecond)) return;
    framesPerSecond = std::clamp(framesPerSecond, slowestFrameRate, fastestFrameRate);
    if (std::exchange(rate, framesPerSecond) == framesPerSecond) return;
    rateSince = tickTime.value_or(platform.clock.now());
    ticksAtRate = 0;
}

Handle Stage::onEnterFrame(std::function<void()> listener) {
    return enterFrame.connect([this, addedIn = tickCount, listener = std::move(listener)] {
        if (tickCount > addedIn) listener();
    });
}

Handle Stage::every(Time interval, std::function<void()> listener) {
    // A timer of no interval would be due again at once, for ever.
    interval = std::max(interval, Time(std::chrono::milliseconds(1)));
    const auto timer = std::make_shared<Timer>(Timer{interval, platform.clock.now() + interval});
    const auto connection = std::make_shared<Handle>(timer->fired.connect(std::move(listener)));
    timers.push_back(timer);
    return Handle([this, timer, connection] { timers.remove(timer); });
}

TextField* Stage::focus() const {
    return focused && focused->showing() ? focused.get() : nullptr;
}

void Stage::setFocus(TextField* field) {
    if (field == focused.get()) return;
    const auto previous = std::exchange(focused, field ? Ref(*field) : Ref<TextField>());
    if (previous) previous->setFocused(false);
    if (focused) focused->setFocused(true);
}

Time Stage::nextTick() const {
    return rateSince + fromSeconds(static_cast<double>(ticksAtRate + 1) / rate);
}

Time Stage::nextEvent() const {
    Time due = nextTick();
    for (const auto& timer : timers) due = std::min(due, timer->due);
    return due;
}

Time Stage::nextDue() const {
    return std::min(nextEvent(), lastRun + longestRest);
}

void Stage::run() {
    lastRun = platform.clock.now();
    platform.audio.update(lastRun);
    handle([this] { pulse(); });
    handle([this] { microphone.update(); });
    sounds.update();

    for (Time due = nextEvent(); due <= lastRun; due = nextEvent()) {
        if (due == nextTick()) {
            handle([this] { tick(); });
        } else {
            const auto timer = *std::ranges::find(timers, due, &Timer::due);
            timer->due += timer->interval;
            handle(timer->fired);
        }
    }
}

// All clips move before any script runs, so that clips which play side by side stay in step
// whatever their scripts do to each other.
void Stage::tick() {
    tickTime = nextTick();
    ++ticksAtRate;
    ++tickCount;
    if (!fontSizesDue.empty()) {
        fonts.prepare(fontSizesDue.back());
        fontSizesDue.pop_back();
    }

    std::vector<Ref<Clip>> running;
    top->collectRunning(running);
    for (const Ref<Clip>& clip : running) {
        if (clip) clip->advance();
    }
    for (const Ref<Clip>& clip : running) {
        if (clip && clip->scriptsDue) clip->runFrameScripts();
    }
    enterFrame();
    tickTime.reset();
}

void Stage::takePointer(const PointerInput& input) {
    handle([&] { pointer.take(input); });
}

void Stage::takeKey(int code) {
    handle([&] {
        if (TextField* field = focus()) field->takeKey(code);
        keys.keyDown(code);
    });
}

void Stage::takeText(const TextInput& input) {
    handle([&] {
        if (TextField* field = focus()) field->takeText(input);
    });
}

void Stage::takeKeyboardClosed() {
    handle([&] { setFocus(nullptr); });
}

void Stage::bury(std::unique_ptr<Node> node) {
    dead.push_back(std::move(node));
    change();
}

void Stage::freeTheDead() {
    ++handlersRunning;
    while (!dead.empty()) {
        // The latest first: a clip goes before children that it lost earlier and may still name.
        const std::unique_ptr<Node> node = std::move(dead.back());
        dead.pop_back();
    }
    --handlersRunning;
}

}  // namespace vovo
