/*
 * Drives a speaking step frame by frame and reads back what the child would hear and see. Waiting,
 * recording and counting loud frames all advance the same stage, so their order in a test is its
 * timeline.
 */
#include "SpeakingCourse.h"

#include <stdexcept>

namespace vovo {

SpeakingCourse::SpeakingCourse(std::string_view scene, const Choice& choice)
    : Course({"vieMode=VIE"}) {
    openStep(choice, scene);
    forgetEvents();
}

int SpeakingCourse::waitUntil(const std::function<bool()>& done, int most) {
    const auto start = rig.stage.ticks();
    if (!rig.runUntil(done, most)) throw std::runtime_error("it did not happen");
    return static_cast<int>(rig.stage.ticks() - start);
}

void SpeakingCourse::waitForRecordHint() {
    waitUntil([this] { return shows("record_btn.record_frame_mc"); });
}

int SpeakingCourse::loudFrames(int frames) {
    int loud = 0;
    for (int frame = 0; frame < frames; ++frame) {
        rig.tick();
        loud += rig.audio.loudness() > 0;
    }
    return loud;
}

// Looks up the latest play in the event log, so clearing the log forgets it too.
Samples SpeakingCourse::nativeSound() {
    const auto played = events("play", ".mp3");
    return *decodeSound(*readFile(VOVO_CONTENT_DIR "/" + played.at(played.size() - 1).what));
}

// The sound is laid ready before the press, and stop follows after its length in whole frames:
// 14,700 samples are 10.
void SpeakingCourse::record(const Samples& voice) {
    rig.audio.hear(voice);
    click("record_btn");
    rig.tick(static_cast<int>(voice.frames() * 30 / sampleRate));
    click("recordStop_btn");
}

std::vector<Request> SpeakingCourse::posts() {
    auto requests = rig.transport.requests;
    std::erase_if(requests, [](const Request& request) { return !request.body; });
    return requests;
}

// Frames 2 to 4 of the effect are praise; refused() takes 5.
bool SpeakingCourse::praised() {
    const int frame = step().clip("effect_mc").currentFrame();
    return frame >= 2 && frame <= 4;
}

void SpeakingCourse::useWeekData(std::string_view elements) {
    shell.weekData.dataXml_A = *parseXml(fmt::format("<data>{}</data>", elements));
}

Samples hum(int frames) {
    return {.data = std::vector<std::int16_t>(frames * sampleRate / 30, 16384)};
}

}  // namespace vovo
