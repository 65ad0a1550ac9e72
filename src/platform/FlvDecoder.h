// Pictures and sound from an FLV file that may still be arriving.
#pragma once

#include <memory>
#include <optional>

#include "platform/Picture.h"
#include "platform/Samples.h"

struct AVFrame;

namespace vovo {

/// A picture of a video at its size on the screen, still in the decoder's colours, which take
/// little more than a third of the memory of those that it is shown in.
class VideoFrame {
public:
    bool empty() const { return !frame; }

private:
    friend class FlvDecoder;
    friend class VideoColours;
    std::shared_ptr<const AVFrame> frame;
};

/// Shows video frames as pictures, on one thread at a time, with pixels that are used again once
/// the pictures are let go.
class VideoColours {
public:
    VideoColours();
    ~VideoColours();
    VideoColours(const VideoColours&) = delete;
    VideoColours& operator=(const VideoColours&) = delete;

    Picture of(const VideoFrame& frame);

private:
    struct State;
    std::unique_ptr<State> state;
};

struct VideoPicture {
    /// Empty while `frame` is not yet shown.
    Picture picture;
    VideoFrame frame;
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
    /// The same, as a frame, whose colours are made when it is shown.
    std::optional<VideoPicture> frameAt(double seconds, PixelSize size, bool smooth);

private:
    class Reader;
    class SoundTrack;
    class PictureTrack;

    std::unique_ptr<Reader> reader;
    std::unique_ptr<SoundTrack> sound;
    std::unique_ptr<PictureTrack> pictures;
    std::unique_ptr<VideoColours> colours;
};

}  // namespace vovo
