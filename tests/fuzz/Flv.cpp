// FLV videos as they arrive: any bytes, in pieces of any size, played on as the video player plays
// them while they arrive, then sought back and forth as a still picture.
#include <algorithm>
#include <tuple>

#include "platform/FlvDecoder.h"

namespace {

constexpr vovo::PixelSize screen{32, 18};
/// How far the player asks ahead each time, and how much of a video is played.
constexpr double step = 0.5;
constexpr double longest = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sets the size of the pieces in which the rest arrives.
    const std::size_t piece = std::size_t{data[0]} * data[0] + 1;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);

    vovo::FlvDecoder decoder;
    vovo::VideoColours colours;
    double played = 0;
    const auto playOn = [&] {
        for (const double until = std::min(decoder.playableUntil(), longest); played < until;
             played += step) {
            std::ignore = decoder.soundUntil(played + step);
            if (const auto shown = decoder.frameAt(played, screen, false)) {
                std::ignore = colours.of(shown->frame);
            }
        }
    };
    for (std::size_t at = 0; at < file.size(); at += piece) {
        if (!decoder.append(file.substr(at, piece))) return 0;
        playOn();
    }
    if (!decoder.finish()) return 0;
    playOn();
    decoder.seekSound(0.25);
    std::ignore = decoder.soundUntil(1);
    for (const double second : {1.0, 0.0, 2.5}) {
        std::ignore = decoder.pictureAt(second, {screen.width + 1, screen.height - 1}, true);
    }
    return 0;
}
