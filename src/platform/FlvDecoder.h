// Pictures and sound from an FLV file that may still be arriving.
#pragma once

#include <memory>
#include <optional>

#include "platform/Picture.h"
#include "platform/Samples.h"

namespace vovo {

struct VideoPicture {
    Picture picture;
    /// The seconds between which it shows.
    double from = 0;
    double until = 0;
};

/// It never waits, and one thread at a time may use it. Second 0 is the first picture.
class FlvDecoder {
public:
    FlvDecoder();
    ~FlvDecoder();

    Result<> append(std::string_view bytes);
    /// No more will come. Fails if the file is cut short.
    Result<> finish();
    bool finished() const;
    /// The second up to which it can be played; its duration once it is finished.
    double playableUntil() const;

    /// The sound goes on from exactly this second.
    void seekSound(double seconds);
    /// The next stereo samples, up to `seconds` or as far as is playable. Where the file has no
    /// sound they are silence, so they can always serve as the video's clock.
    Samples soundUntil(double seconds);

    /// Nothing if that picture has not arrived. Asking in rising order is fastest. An odd width or
    /// height is made one pixel larger.
    std::optional<VideoPicture> pictureAt(double seconds, PixelSize size, bool smooth);

private:
    class Reader;
    class SoundTrack;
    class PictureTrack;

    std::unique_ptr<Reader> reader;
    std::unique_ptr<SoundTrack> sound;
    std::unique_ptr<PictureTrack> pictures;
};

}  // namespace vovo
