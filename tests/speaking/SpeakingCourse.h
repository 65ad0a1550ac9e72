// The course as a child works one of its speaking steps, with the real scoring server behind it.
#pragma once

#include "course/Course.h"

namespace vovo {

inline constexpr std::string_view wordsScene = "22_Shadowing_Words";
inline constexpr std::string_view sentencesScene = "24_Shadowing_Sentences";
inline constexpr std::string_view rolePlayScene = "28_Role_Play";
inline constexpr std::string_view marchFolder =
    VOVO_CONTENT_DIR "/contents_TOTAL/contents_BtoC_Ele_T/Level_1/Month_3";

/// Paths begin at the step's clip. What does not happen in time fails the test.
class SpeakingCourse : public Course {
public:
    /// The step has been made, and starts some frames later.
    explicit SpeakingCourse(std::string_view scene, const Choice& choice = {});

    Clip& step() { return shell.clip.clip("mc"); }
    void click(std::string_view path) { run(fmt::format("click mc.{}", path)); }
    bool canClick(std::string_view path) { return bool(rig.reach(step().child(path))); }
    bool shows(std::string_view path) { return step().child(path).showing(); }
    std::string text(std::string_view path) { return get(fmt::format("mc.{}.text", path)); }
    std::string page() { return text("page_mc.level_txt"); }
    void next() { click("ques_con_set_mc.next_btn"); }
    void prev() { click("ques_con_set_mc.prev_btn"); }

    /// Tells how many frames it took.
    int waitUntil(const std::function<bool()>& done, int most = 2000);
    void waitForRecordHint();
    /// On how many of the next frames something comes out of the speaker.
    int loudFrames(int frames);

    /// The native sound that was started last.
    Samples nativeSound();
    /// Presses record, says it, and presses stop.
    void record(const Samples& voice);
    /// The raw requests to the scoring server.
    std::vector<Request> posts();
    bool praised();
    bool refused() { return step().clip("effect_mc").currentFrame() == 5; }

    /// Before the step starts: what the first two weeks' file holds instead.
    void useWeekData(std::string_view elements);
};

/// A steady level of half of full scale, for so many frames of the stage.
Samples hum(int frames);

}  // namespace vovo
