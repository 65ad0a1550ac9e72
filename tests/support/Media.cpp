/*
 * Makes test media by having `ffmpeg` write into a temporary folder and reading the file back.
 * `countingFlv` draws a picture's number as eight black or white stripes, lowest bit at the left,
 * so 5 lights the first and third; `numberShownBy` reads them at any usual size.
 */
#include "support/Media.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Files.h"
#include "support/TempFolder.h"

namespace vovo {
namespace {

constexpr int stripes = 8;

// The extension of `name` picks the file format. A failed command marks the test as failed but
// goes on, and an unreadable file gives empty bytes.
Bytes encode(const std::string& arguments, const std::string& name) {
    const TempFolder folder;
    const std::string file = folder.path / name;
    const std::string command = fmt::format("ffmpeg -nostdin -v error {} '{}'", arguments, file);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const auto contents = readFile(file);
    return contents ? *contents : "";
}

}  // namespace

Bytes toneMp3(double seconds, std::string_view options) {
    return encode(
        fmt::format("-f lavfi -i 'aevalsrc=0.5*sin(2*PI*440*t):d={}' {}", seconds, options),
        "tone.mp3");
}

Bytes picturePng(std::string_view source) {
    return encode(fmt::format("-f lavfi -i '{}' -frames:v 1", source), "picture.png");
}

Bytes countingFlv(std::string_view codecs) {
    return encode(
        fmt::format(
            R"x(-f lavfi -i "color=s={}x32:r=30:d=4,format=yuv420p,)x"
            R"x(geq=lum='16+219*mod(floor(N/pow(2,floor(X/16))),2)':cb=128:cr=128" )x"
            R"x(-f lavfi -i "aevalsrc='0.5*sin(2*PI*880*t)*gte(t,{})':d=4" )x"
            "-threads 1 -g 60 -sc_threshold 1000000000 -x264-params scenecut=0:b-adapt=0 {}",
            16 * stripes, countingFlvBeep, codecs),
        "counting.flv");
}

int numberShownBy(const Picture& picture) {
    const auto [width, height] = picture.size();
    int number = 0;
    for (int bit = 0; bit < stripes; ++bit) {
        // Samples the middle of the stripe: at width 160, bit 0 is read at x = 10 and bit 1 at x =
        // 30.
        const unsigned blue =
            picture.rgbAt(width * (2 * bit + 1) / (2 * stripes), height / 2) & 0xFF;
        if (blue > 128) number |= 1 << bit;
    }
    return number;
}

}  // namespace vovo
