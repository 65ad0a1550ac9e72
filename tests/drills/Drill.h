// A course that stands at the start of a drill, and the ways in which the tests work and read it.
#pragma once

#include "course/Course.h"
#include "stage/TextField.h"
#include "support/Media.h"

namespace vovo {

class Drill : public Course {
public:
    /// Nothing of the drill has been loaded yet.
    explicit Drill(std::string_view scene, const Choice& choice = {},
                   const std::vector<std::string>& settings = {"vieMode=VIE"})
        : Course(settings) {
        openStep(choice, scene);
        forgetEvents();
    }

    /// In place of the sample's for weeks 1 and 2.
    void useData(std::string_view elements) {
        shell.weekData.dataXml_A = *parseXml(fmt::format("<data>{}</data>", elements));
    }
    /// Every word and sentence then ends just after its 30th frame.
    void useOneSecondSounds(Time delay = {}) {
        static const Bytes tone = toneMp3(1.02);
        for (const Language language : allLanguages) {
            rig.transport.inject(fmt::format("/mp3/{}/", toString(language)),
                                 {.delay = delay, .reply = tone});
        }
    }

    /// The words and sentences played so far, such as "eng/1.mp3".
    std::vector<std::string> heard() const {
        std::vector<std::string> files;
        for (const Event& play : speech()) files.push_back(split(play.what, "/mp3/").back());
        return files;
    }
    /// The frames from each of those plays to the next.
    std::vector<int> framesBetweenPlays() const {
        const std::vector<Event> plays = speech();
        std::vector<int> frames;
        for (std::size_t i = 1; i < plays.size(); ++i) {
            frames.push_back(plays[i].tick - plays[i - 1].tick);
        }
        return frames;
    }
    void hear(std::size_t morePlays = 1) {
        const std::size_t wanted = speech().size() + morePlays;
        ASSERT_TRUE(rig.runUntil([&] { return speech().size() >= wanted; }, 5000));
    }

    /// "prev", "next", "stop" or "play".
    void press(std::string_view button) {
        run(fmt::format("click mc.ques_con_set_mc.{}_btn", button));
    }
    void nextLanguage() {
        run(fmt::format("click mc.lan_btn_mc.{}_btn", toString(shell.step()->nowLan)));
    }
    std::string stars() { return get("mc.start_txt_move_mc.mc.star_txt.text"); }
    std::string page() { return get("mc.page_mc.level_txt.text"); }

    Clip& sentenceArea() { return shell.clip.clip("mc.motion_set_mc.text_mc.split_loader_mc"); }
    std::string sentence() { return textIn(sentenceArea()); }
    /// All that a text area shows, in whichever language; a hidden syllable reads as "_".
    static std::string textIn(const Clip& area) {
        std::string text;
        for (const char* field : {"txt", "kor_txt", "vie_txt"}) text += area.text(field).text();
        for (const Node* block : area.clip("chi_loader_mc").children()) {
            const auto& hanzi = dynamic_cast<const Clip*>(block)->text("chi_txt").text();
            text += block->visible() ? hanzi : "_";
        }
        return text;
    }

private:
    std::vector<Event> speech() const {
        std::vector<Event> plays = events("play", "/mp3/");
        std::erase_if(plays, [](const Event& play) { return contains(play.what, "BGM"); });
        return plays;
    }
};

}  // namespace vovo
