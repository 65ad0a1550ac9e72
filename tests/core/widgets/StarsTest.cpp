/*
 * Plays star clips tick by tick and checks what they signal, show and count. Three tests start
 * only a move, which is given a burst, and see the shared counter rise; the last plays the burst
 * itself. Ticks in the expected logs run from the listen call, not from each play.
 */
#include "WidgetTest.h"
#include "core/widgets/StarMove.h"
#include "stage/TextField.h"

namespace vovo {
namespace {

class Stars : public WidgetTest {
protected:
    StarCounter counter{place("star_counter")};
    TextField& star_txt = counter.clip.text("mc.star_txt");
};

TEST_F(Stars, AWordCardsStarFliesIsCountedAndComesToRestEachTime) {
    StarBurst burst(place("star_normal_619"), counter);
    StarMove move(place("star_row").clip("star_effect_mc"), burst, counter);
    listen(move.clip, "starMoveComplete");
    listen(burst.clip, "complete");

    // A round takes 26 + 1 + 73 = 100 ticks, so the second round's events come at 49 + 100 and 55
    // + 100.
    for (int won = 0; won < 2; ++won) {
        move.play();
        EXPECT_TRUE(soundsWithin(26));
        EXPECT_EQ(counter.count(), won);
        rig.tick();
        EXPECT_EQ(star_txt.text(), std::to_string(won + 1));
        EXPECT_TRUE(counter.clip.isPlaying());
        rig.tick(73);
    }
    EXPECT_EQ(log,
              (Log{"starMoveComplete@49", "complete@55", "starMoveComplete@149", "complete@155"}));
}

TEST_F(Stars, TheQuizBurstHidesTheStarsThatTheActivityMoveLeavesStanding) {
    Clip& star_effect_mc = place("액티비티star_move_751", "star_effect_mc");
    Clip& star_mc = place("star_glitter", "star_mc");
    StarBurst burst(place("star_normalcopy2_735"), counter);
    StarMove move(star_effect_mc, burst, counter);
    listen(burst.clip, "complete");

    move.play();
    rig.tick(56);
    EXPECT_TRUE(star_effect_mc.visible() && star_mc.visible());
    // The 56 ticks so far stop just short of the completion at 57, so the clips are checked on
    // both sides of it.
    rig.tick(100);
    EXPECT_EQ(log, Log{"complete@57"});
    EXPECT_FALSE(star_effect_mc.visible() || star_mc.visible());
    EXPECT_EQ(star_effect_mc.currentFrame(), 51);
    EXPECT_EQ(counter.count(), 1);
}

TEST_F(Stars, ThePhonicsMoveAndTheCountingBurstSignalNothingAndRewind) {
    StarBurst burst(place("star_normalcopy3_729"), counter);
    StarMove move(place("파닉스star_movecopy_737"), burst, counter);
    listen(burst.clip, "complete");

    move.play();
    rig.tick(200);
    EXPECT_EQ(counter.count(), 1);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(move.clip.currentFrame(), 1);
}

TEST_F(Stars, ABurstStartedAgainCountsAgainFromWhateverTheTextWas) {
    StarBurst burst(place("star_normal_619"), counter);
    star_txt.setText("many");
    burst.play();
    rig.tick(5);
    burst.play();
    // No tick follows the second play, so a burst counts at once. "many" serves as zero: 0 + 1 + 1
    // is 2.
    EXPECT_EQ(star_txt.text(), "2");
    counter.add(-3);
    EXPECT_EQ(star_txt.text(), "0");
}

}  // namespace
}  // namespace vovo
