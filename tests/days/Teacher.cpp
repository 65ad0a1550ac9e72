#include "Teacher.h"

#include "navigation/SceneList.h"
#include "navigation/StepScene.h"

namespace vovo {
namespace {

/// The steps that wait for the child, and the control that the child works there: to speak, to
/// choose, to put pieces in order or to turn cards.
const std::map<std::string, std::string, std::less<>> childsControl{
    {"22_Shadowing_Words", "mc.record_btn"}, {"24_Shadowing_Sentences", "mc.record_btn"},
    {"25_Dictation", "mc.exam_1"},           {"26_Unscramble", "mc.exam_set_mc.exam_box_mc.btn_1"},
    {"27_Words2", "mc.frame_mc.frame_mc_1"}, {"28_Role_Play", "mc.record_btn"},
};

/// The loading displays: the shell's, and the intro's percentage of its own.
constexpr std::array<std::string_view, 2> loadingDisplays{"loading_mc", "mc.perMc"};

/// The title bridge speaks the title from its frame that follows this one; the bridge starts on
/// the frame before.
constexpr int titleSoundFrame = 96;

/// The step's own button to its next item.
constexpr std::string_view nextItem = "mc.ques_con_set_mc.next_btn";
constexpr int mostPresses = 12;

/// A screen is still when nothing happened for this many slices of a thousand ticks: longer than
/// any wait of a step.
constexpr int stillSlices = 3;
constexpr int sliceTicks = 1000;
constexpr int mostSlices = 600;

/// Whether something that is drawn after `node` lies over that point. Clips draw nothing of their
/// own, so only what they hold counts.
bool drawnOver(const Node& from, const Node& node, Point point, bool& passed) {
    if (&from == &node) {
        passed = true;
        return false;
    }
    if (!from.visible()) return false;
    if (const auto* clip = dynamic_cast<const Clip*>(&from)) {
        for (const Node* child : clip->children()) {
            if (drawnOver(*child, node, point, passed)) return true;
        }
        return false;
    }
    return passed && from.stageBounds().contains(point);
}

}  // namespace

std::string withoutHost(std::string_view address) {
    constexpr std::string_view server = "/solution/";
    const auto at = address.find(server);
    return std::string(at == std::string_view::npos ? address : address.substr(at + server.size()));
}

Teacher::Teacher(Course& course) : course(course) {
    listening = course.driver.transcript.connect([this, &course](const std::string& line) {
        const auto words = split(line, " ");
        if (words.size() < 3) return;
        const std::string& scene = course.shell.clip.currentScene();
        if (words[1] == "frame") {
            if (scene != mainScene && (scenesEntered.empty() || scenesEntered.back() != scene)) {
                scenesEntered.push_back(scene);
            }
        } else if (words[1] == "load") {
            std::string file = withoutHost(words[2]);
            if (asked.insert(file).second) files.push_back(file);
            loadedIn[scene].insert(std::move(file));
        } else if (words[1] == "play") {
            played.emplace_back(scene, withoutHost(words[2]));
        }
    });
}

void Teacher::playTheDay() {
    const std::string allPlay = course.state.choiceLevel.elementary
                                    ? "choice_step_set_mc.allplay_btn"
                                    : "choice_step_set_mc.play_set_mc_1.allplay_btn";
    if (reachable(allPlay)) {
        course.run("click " + allPlay);
    } else {
        course.rig.key(key::digit(1));
    }
    std::string scene;
    std::size_t events = 0;
    int still = 0;
    int presses = 0;
    // What had happened when the teacher last pressed the step's way to its next item; none
    // before the first press in a scene.
    constexpr std::size_t none = -1;
    std::size_t pressedAt = none;
    for (int slice = 0; slice < mostSlices && !dayOver(); ++slice) {
        if (course.rig.runUntil([this] { return dayOver(); }, sliceTicks)) return;
        if (course.shell.clip.currentScene() != scene) {
            scene = course.shell.clip.currentScene();
            presses = 0;
            pressedAt = none;
        }
        still = eventsSoFar() == events ? still + 1 : 0;
        events = eventsSoFar();
        if (still < stillSlices) continue;
        still = 0;

        checkControlBar(scene);
        const bool waitsForAFile = std::ranges::any_of(
            loadingDisplays, [this](std::string_view path) { return seen(path); });
        const auto control = childsControl.find(scene);
        const bool waitsForTheChild = control != childsControl.end() && reachable(control->second);
        const bool pressWasInVain = pressedAt == eventsSoFar();
        if (!waitsForAFile && !pressWasInVain && presses < mostPresses && pressNextItem()) {
            ++presses;
            pressedAt = eventsSoFar();
            continue;
        }
        if (!waitsForAFile && !waitsForTheChild) {
            faults.push_back(
                {scene, fmt::format("it stands still on frame {} without its loading display{}",
                                    course.shell.clip.currentFrame(),
                                    pressWasInVain ? ", and its next item does not come" : "")});
        }
        leave(scene);
    }
    if (!dayOver()) faults.push_back({scene, "the day does not end"});
}

bool Teacher::pressNextItem() {
    if (reachable(nextItem)) {
        course.run(fmt::format("click {}", nextItem));
        return true;
    }
    // The remote's key 6 goes on to the next item where the step has one.
    const auto scene = fromString<Scene>(course.shell.clip.currentScene());
    if (!course.state.isTablet() && scene && courseOf(*scene) != CourseKind::junior) {
        course.rig.key(key::digit(6));
        return true;
    }
    return false;
}

bool Teacher::dayOver() const {
    return course.shell.isOn(mainScene, 7) || course.rig.system.exited;
}

std::size_t Teacher::eventsSoFar() const {
    return course.events("frame").size() + course.events("load").size() +
           course.events("play").size();
}

bool Teacher::seen(std::string_view path) const {
    const Node* node = course.shell.clip.find(path);
    if (!node || !node->showing()) return false;
    bool passed = false;
    return !drawnOver(course.shell.clip, *node, node->stageBounds().center(), passed);
}

bool Teacher::reachable(std::string_view path) const {
    const Node* node = course.shell.clip.find(path);
    return node && course.rig.reach(*node);
}

void Teacher::checkControlBar(const std::string& scene) {
    for (const char* button : {"main_btn", "next_btn"}) {
        const Node& shown = course.shell.clip.child(fmt::format("con_btn_set_mc.{}", button));
        if (!shown.visible()) continue;
        if (const auto reached = course.rig.reach(shown); !reached) {
            faults.push_back({scene, fmt::format("the control bar's {} takes no press: {}", button,
                                                 reached.reason())});
        }
    }
}

void Teacher::leave(const std::string& scene) {
    const std::size_t playedBefore = played.size();
    course.run("click con_btn_set_mc.next_btn");
    if (course.shell.clip.currentScene() != scene) {
        // Silence, until the title of the next step speaks.
        const std::string next = course.shell.clip.currentScene();
        const auto titleSpeaks = [&] {
            if (course.shell.isOn(next, sceneFrame::loading)) return false;
            const Clip* bridge = course.shell.clip.find<Clip>("mc");
            return !course.shell.isOn(next, sceneFrame::title) || !bridge ||
                   bridge->currentFrame() >= titleSoundFrame;
        };
        while (!titleSpeaks()) {
            course.rig.tick();
            if (course.rig.audio.loudness() > 0) {
                faults.push_back({scene, "it is heard after Next"});
                break;
            }
        }
        // Through the title, and a while into the step.
        if (const auto entered = fromString<Scene>(next)) {
            const int main = stepScene(*entered).layout.main;
            std::ignore = course.rig.runUntil([&] { return course.shell.isOn(next, main); }, 300);
        }
        course.rig.tick(60);
        return heardAfterLeaving(scene, playedBefore);
    }
    // The last step has nowhere to go on to, and Back ends the day on a silent screen.
    course.run("click con_btn_set_mc.main_btn");
    if (course.shell.clip.currentScene() == scene) {
        faults.push_back({scene, "it cannot be left"});
        return;
    }
    for (int tick = 0; tick < 150 && !course.rig.system.exited; ++tick) {
        course.rig.tick();
        if (course.rig.audio.loudness() > 0) {
            faults.push_back({scene, "it is heard after Back"});
            break;
        }
    }
    heardAfterLeaving(scene, playedBefore);
}

void Teacher::heardAfterLeaving(const std::string& scene, std::size_t playedBefore) {
    for (std::size_t each = playedBefore; each < played.size(); ++each) {
        const auto& [where, file] = played[each];
        // The next step may well play a file of its own that the last one played too.
        const bool ownFile = where != scene && loadedIn[where].contains(file);
        if (loadedIn[scene].contains(file) && !ownFile) {
            faults.push_back({scene, fmt::format("{} is heard after it was left", file)});
        }
    }
}

}  // namespace vovo
