// Plays an FLV video while it is still arriving. Its sound is its clock, and its picture follows.
#pragma once

#include <deque>

#include "platform/FlvDecoder.h"
#include "platform/Mixer.h"
#include "stage/Library.h"
#include "stage/Node.h"

namespace vovo {

/// Dispatches "playing" whenever it begins to play after `play`, "complete" at the video's end and
/// "failed" if the video cannot be loaded. A stop of all sounds does not touch it.
class VideoPlayer final : public Node {
public:
    VideoPlayer(Stage& stage, double width, double height);
    ~VideoPlayer() override;

    /// Begins to load a video, which then stands at its start until `play`.
    void setSource(const std::string& address);
    /// The same for a video inside a movie.
    void setSource(const std::shared_ptr<const Library>& library, const std::string& file);
    const std::string& source() const { return address; }
    /// Stops, and lets go of the video and its picture.
    void close();

    void play();
    /// Holds the picture and the sound where they are.
    void stop();
    /// To exactly that second, whether or not a key frame lies there.
    void seek(double seconds);
    void setVolume(double volume);
    void setSmoothing(bool smooth) { smoothing = smooth; }

    /// The second that is being heard.
    double time() const;
    /// It was told to play, and has neither ended nor failed.
    bool isPlaying() const { return wanted && session; }
    /// It would play, but has nothing to play yet.
    bool isWaiting() const;

    Rect localBounds() const override { return box; }

private:
    struct Session;
    struct Order;
    struct Decoded;

    static Decoded decode(FlvDecoder& decoder, const Order& order);

    bool opaque() const override { return !shown.picture.empty(); }
    void prepare(Preparation& preparation) const override;
    void paint(Canvas& canvas) const override;
    void die() override;

    void open(const std::string& source);
    void fail(const Failure& failure);
    void update();
    void showDuePicture();
    void orderMore();
    void take(Decoded decoded);

    Rect box;
    std::string address;
    std::unique_ptr<Session> session;
    bool wanted = false;
    bool smoothing = false;
    double volume = 1;
    mutable VideoPicture shown;
    mutable PixelSize screenSize;
};

}  // namespace vovo
