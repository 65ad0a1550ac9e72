// Small sound and video files for tests, made by `ffmpeg`.
#pragma once

#include <string_view>

#include "platform/Picture.h"

namespace vovo {

/// An MP3 file of a tone at half of full scale.
Bytes toneMp3(double seconds, std::string_view options = "");

/// One picture of an `ffmpeg` source, such as "color=c=red@0.5:s=8x8,format=rgba", as a PNG file.
Bytes picturePng(std::string_view source);

/// The second at which the sound of a `countingFlv` begins; it is silent before.
inline constexpr double countingFlvBeep = 2.5;

/// Four seconds at 30 pictures a second, with key frames two seconds apart. Each picture shows its
/// own number, from 0. `codecs` are options such as "-c:v flv1 -an".
Bytes countingFlv(std::string_view codecs = "-c:v libx264 -bf 2 -c:a libmp3lame");

/// The number that a picture of a `countingFlv` shows.
int numberShownBy(const Picture& picture);

}  // namespace vovo
