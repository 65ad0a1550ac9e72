/*
 * Takes an FLV file in pieces of any length and gives out sound and pictures for any second that
 * has arrived. Reader cuts the bytes at tag ends, runs them through the demuxer and keeps the
 * compressed packets; SoundTrack and PictureTrack each walk those packets with their own index and
 * use the decoder stored beside them. Both measure time from the first video packet through
 * Reader::secondsOf. Frames come out in the decoder's colours or as YUV, and VideoColours turns
 * them into RGB pictures. Running out of packets is not an error until finish has been called.
 */
#include "platform/FlvDecoder.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Ffmpeg.h"

extern "C" {
#include <libavutil/imgutils.h>
}

namespace vovo {
namespace {

using ffmpeg::Free;
using ffmpeg::Owned;

/// Pictures arrive out of order and between the sound, so the newest stretch is incomplete.
constexpr double incompleteTail = 0.3;
// The slack for a header whose duration is slightly off, both in finish and in leapsAhead.
constexpr double missingSecondsAllowed = 1;
// Added to a finished video's newest timestamp, since the last picture also takes time to show.
constexpr double onePicture = 1.0 / 30;

/// Timestamps are whole milliseconds.
constexpr double rounding = 0.001;

/// A stream's packets stay in memory, still compressed, so that any moment can be sought.
struct Stream {
    Owned<AVCodecContext> decoder;
    std::vector<Owned<AVPacket>> packets;
};

bool isSupported(AVCodecID codec) {
    constexpr std::array supported{AV_CODEC_ID_H264, AV_CODEC_ID_VP6F, AV_CODEC_ID_VP6A,
                                   AV_CODEC_ID_FLV1, AV_CODEC_ID_MP3,  AV_CODEC_ID_AAC};
    return std::ranges::count(supported, codec) > 0;
}

}  // namespace

/// FFmpeg's demuxer cannot stop in the middle of a tag, so it is only shown whole ones.
class FlvDecoder::Reader {
public:
    Result<> append(std::string_view bytes) {
        // A video that arrives at once is shown to the demuxer a piece at a time, so that it is not
        // held a second time, whole, beside its packets.
        constexpr std::size_t pieceBytes = 256 << 10;
        for (std::size_t at = 0; at < bytes.size(); at += pieceBytes) {
            if (auto taken = appendPiece(bytes.substr(at, pieceBytes)); !taken) return taken;
        }
        return {};
    }

    // Bytes left in unread mean that the last tag is incomplete. The empty check must come before
    // secondsOf, which reads the first video packet. With 60 seconds declared, a newest packet at
    // 58.5 fails and one at 59.2 passes.
    Result<> finish() {
        if (!demuxer.isOpen()) return Failure{"not an FLV video"};
        if (!unread.empty() || video.packets.empty() ||
            secondsOf(newest) < demuxer.declaredDuration() - missingSecondsAllowed) {
            return Failure{"the video is cut short"};
        }
        finished = true;
        return {};
    }

    // Needs at least one video packet. Sound stamped before the first picture gets negative
    // seconds.
    double secondsOf(std::int64_t timestamp) const {
        return static_cast<double>(timestamp - video.packets.front()->pts) / 1000;
    }

    // With the newest packet at second 5, this is 4.7 while the file is arriving and about 5.033
    // once it is finished.
    double playableUntil() const {
        if (video.packets.empty()) return 0;
        return std::max(0.0, secondsOf(newest) + (finished ? onePicture : -incompleteTail));
    }

    Stream video;
    Stream audio;
    bool finished = false;

private:
    Result<> appendPiece(std::string_view bytes) {
        unread += bytes;
        if (auto counted = countWholeTags(); !counted) return counted;
        if (whole == 0) return {};
        // Opening waits for the first whole tag. The flags make FFmpeg hand out packets and
        // timestamps as the file stores them.
        if (!demuxer.isOpen() && !demuxer.open("flv", AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN)) {
            return Failure{"not an FLV video"};
        }
        while (auto packet = demuxer.read()) {
            if (auto kept = keep(std::move(packet)); !kept) return kept;
        }
        // The demuxer was shown nothing but whole tags, so bytes that it left behind mean that it
        // gave up among them. After this check unread begins exactly at a tag, which
        // countWholeTags relies on for the next piece.
        if (taken < whole) return Failure{"the video is damaged"};
        unread = unread.substr(whole);
        whole = taken = 0;
        return {};
    }

    // Big-endian. The cast keeps bytes above 127 from being sign-extended, and callers make sure
    // that the bytes are there.
    std::size_t numberAt(std::size_t at, int size) const {
        std::size_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | std::uint8_t(unread[at + i]);
        return value;
    }

    Result<> countWholeTags() {
        constexpr std::size_t fileHeader = 9;
        constexpr std::size_t tagHeader = 11;
        constexpr std::size_t trailer = 4;
        std::size_t next = 0;
        if (!demuxer.isOpen()) {
            if (unread.size() < fileHeader) return {};
            if (!unread.starts_with("FLV")) return Failure{"not an FLV video"};
            // The header tells its own length at byte 5. For a length of 9 the first tag starts at
            // 13; if its payload is 100 bytes, it ends at 13 + 11 + 100 + 4 = 128, and whole
            // becomes 128 once that many bytes are in.
            next = numberAt(5, 4) + trailer;
        }
        while (next + tagHeader <= unread.size()) {
            next += tagHeader + numberAt(next + 1, 3) + trailer;
            if (next <= unread.size()) whole = next;
        }
        return {};
    }

    // One garbled timestamp would otherwise keep a still picture playing for hours.
    bool leapsAhead(std::int64_t timestamp) const {
        constexpr std::int64_t longestGapMs = 10'000;
        if (video.packets.empty()) return false;
        // Both must hold. With 60 seconds declared and the newest packet at 20, one at 40 is
        // accepted as a mere gap, but one at 3600 is refused.
        return std::abs(timestamp - newest) > longestGapMs &&
               secondsOf(std::max(timestamp, newest)) >
                   demuxer.declaredDuration() + missingSecondsAllowed;
    }

    Result<> keep(Owned<AVPacket> packet) {
        const AVStream& source = demuxer.streamOf(*packet);
        const AVMediaType type = source.codecpar->codec_type;
        if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) return {};
        // Seeking and timing rest on pts, so a packet without one is of no use.
        if (packet->pts == AV_NOPTS_VALUE) return {};
        Stream& stream = type == AVMEDIA_TYPE_VIDEO ? video : audio;
        if (!stream.decoder && isSupported(source.codecpar->codec_id)) {
            stream.decoder = ffmpeg::openDecoder(source);
        }
        if (!stream.decoder) return Failure{"the video's codec is not supported"};
        // Checked before newest is raised, or the packet would be compared with itself.
        if (leapsAhead(packet->pts)) return Failure{"the video is damaged"};
        newest = std::max(newest, packet->pts);
        stream.packets.push_back(std::move(packet));
        return {};
    }

    Bytes unread;
    std::size_t whole = 0;
    std::size_t taken = 0;
    std::int64_t newest = 0;
    // The demuxer sees only the bytes from taken to whole; a count of 0 tells it that there is no
    // more for now. The lambda holds this, so a Reader must stay at its address.
    ffmpeg::Demuxer demuxer{[this](std::span<char> buffer) {
        const auto count =
            unread.copy(buffer.data(), std::min(buffer.size(), whole - taken), taken);
        taken += count;
        return count;
    }};
};

class FlvDecoder::SoundTrack {
public:
    explicit SoundTrack(const Reader& reader) : reader(reader) {}

    void seek(double seconds) {
        // The packet walk starts over from the first one, and until skips those that end up too
        // early. The flush rids the decoder of what it remembers from the old place.
        position = frameAt(seconds);
        decoded.data.clear();
        next = 0;
        sought = true;
        resampler = {};
        if (reader.audio.decoder) avcodec_flush_buffers(reader.audio.decoder.get());
    }

    Samples until(double seconds) {
        // Both codecs need the packets before a moment to decode it.
        constexpr std::int64_t runUp = sampleRate / 4;
        const std::int64_t end = frameAt(seconds);
        if (end <= position) return {.channels = 2};
        const auto& packets = reader.audio.packets;
        // Packets more than the run-up before position are skipped undecoded. At the break next is
        // not advanced, so that packet is looked at again on the next call.
        for (; next < packets.size() && position + decoded.frames() < end; ++next) {
            const std::int64_t start = frameAt(reader.secondsOf(packets[next]->pts));
            if (start >= end + runUp) break;
            if (start >= position - runUp) decode(*packets[next], start);
        }
        // Counts values, two to a frame. The result has exactly end - position frames: what is
        // missing is filled with silence, and what was decoded beyond end waits for the next call.
        // Position moves on either way, which keeps the sound usable as a clock.
        const auto count = 2 * (end - std::exchange(position, end));
        decoded.data.resize(std::max(count, std::ssize(decoded.data)));
        Samples samples{2, {decoded.data.begin(), decoded.data.begin() + count}};
        decoded.data.erase(decoded.data.begin(), decoded.data.begin() + count);
        return samples;
    }

private:
    static std::int64_t frameAt(double seconds) { return std::llround(seconds * sampleRate); }

    // Packets follow each other seamlessly, unless their timestamps plainly say otherwise.
    void decode(const AVPacket& packet, std::int64_t start) {
        constexpr std::int64_t driftAllowed = sampleRate / 20;
        AVCodecContext* decoder = reader.audio.decoder.get();
        Samples piece{.channels = 2};
        avcodec_send_packet(decoder, &packet);
        while (avcodec_receive_frame(decoder, frame.get()) == 0) resampler.append(*frame, piece);

        // Frames between the end of what is decoded and this packet's stamped start. A positive
        // gap becomes silence; a negative one cuts the front of the piece. After a seek to frame
        // 1000, a piece of 1024 frames stamped 400 has a gap of -600, so its last 424 are kept.
        std::int64_t gap = start - (position + decoded.frames());
        // Right after a seek the timestamp is followed exactly; later, drift below a twentieth of
        // a second is ignored, as correcting it would be heard.
        if (!sought && std::abs(gap) < driftAllowed) gap = 0;
        if (-gap >= piece.frames()) return;
        sought = false;
        if (gap > 0) decoded.data.resize(decoded.data.size() + 2 * gap);
        decoded.data.insert(decoded.data.end(),
                            piece.data.begin() + 2 * std::max<std::int64_t>(0, -gap),
                            piece.data.end());
    }

    const Reader& reader;
    ffmpeg::Resampler resampler;
    Owned<AVFrame> frame{av_frame_alloc()};
    /// What is decoded from `position` on.
    Samples decoded{.channels = 2};
    std::int64_t position = 0;
    std::size_t next = 0;
    bool sought = true;
};

class FlvDecoder::PictureTrack {
public:
    explicit PictureTrack(const Reader& reader) : reader(reader) {}

    std::optional<VideoPicture> at(double seconds, PixelSize size, bool smooth) {
        if (reader.video.packets.empty()) return std::nullopt;
        seconds += rounding;
        const std::size_t key = keyPacketBefore(seconds);
        const bool backwards = seconds < std::exchange(lastAsked, seconds);
        // Decoding restarts when a key packet lies beyond the next one to decode, which skips
        // everything between, or when the time asked for is before the shown picture. With next at
        // 40, a key packet at 100 restarts and one at 30 does not.
        if (key > next || (backwards && (!shown || seconds < timeOf(*shown)))) restartAt(key);

        while (ahead || (ahead = decodeNext())) {
            // The very first picture is taken even if it is later than asked, so that there is one
            // to show.
            if (shown && timeOf(*ahead) > seconds) break;
            shown = std::move(ahead);
        }
        // Without a following picture, nobody can tell yet whether shown is still the right one,
        // unless the file is finished.
        if (!shown || (!ahead && !reader.finished)) return std::nullopt;
        // The bounds undo the rounding added above. If the next picture is stamped 2.000, until is
        // 1.9995; asking for that second looks up 2.0005 and so surely gets the next picture.
        return VideoPicture{.frame = frameOf(*shown, size, smooth),
                            .from = timeOf(*shown) - rounding,
                            .until = ahead ? timeOf(*ahead) - rounding / 2
                                           : std::numeric_limits<double>::infinity()};
    }

private:
    double timeOf(const AVFrame& frame) const {
        return frame.pts == AV_NOPTS_VALUE ? 0 : reader.secondsOf(frame.pts);
    }

    std::size_t keyPacketBefore(double seconds) {
        const auto& packets = reader.video.packets;
        // Packets are only ever appended, so each is examined once. If no key packet is early
        // enough, 0 is returned.
        for (; indexed < packets.size(); ++indexed) {
            if (packets[indexed]->flags & AV_PKT_FLAG_KEY) keyPackets.push_back(indexed);
        }
        std::size_t found = 0;
        for (const std::size_t key : keyPackets) {
            if (reader.secondsOf(packets[key]->pts) <= seconds) found = key;
        }
        return found;
    }

    void restartAt(std::size_t packet) {
        // Also needed after the end was reached: a drained decoder takes no packets until it is
        // flushed.
        avcodec_flush_buffers(reader.video.decoder.get());
        next = packet;
        shown.reset();
        ahead.reset();
    }

    // A damaged packet is passed over: a flawed picture is better than none.
    Owned<AVFrame> decodeNext() {
        AVCodecContext* decoder = reader.video.decoder.get();
        const auto& packets = reader.video.packets;
        Owned<AVFrame> frame(av_frame_alloc());
        // Waiting frames are taken out before more is sent. Once the file is finished, a null
        // packet makes the decoder give up the frames it still holds, and the second null packet
        // fails, which ends the loop. Before that it just returns null, so decoding can go on when
        // packets arrive.
        while (avcodec_receive_frame(decoder, frame.get()) != 0) {
            if (next < packets.size()) {
                avcodec_send_packet(decoder, packets[next++].get());
            } else if (!reader.finished || avcodec_send_packet(decoder, nullptr) != 0) {
                return nullptr;
            }
        }
        return frame;
    }

    VideoFrame frameOf(const AVFrame& frame, PixelSize size, bool smooth) {
        // The scalers take five times as long over an odd number of pixels.
        size = {size.width + size.width % 2, size.height + size.height % 2};
        VideoFrame made;
        if (frame.width == size.width && frame.height == size.height) {
            // The clone shares the decoder's pixels by reference instead of copying them.
            made.frame.reset(av_frame_clone(&frame), Free{});
        } else if (Owned<AVFrame> resized = resize(frame, size, smooth)) {
            made.frame.reset(resized.release(), Free{});
        }
        return made;
    }

    /// Scaling YUV, and then only converting it, takes a fifth less than doing both at once.
    Owned<AVFrame> resize(const AVFrame& frame, PixelSize size, bool smooth) {
        constexpr auto format = AV_PIX_FMT_YUV420P;
        // Rows start on whole vectors, and the scaler may write one past the last.
        constexpr int alignment = 64;
        const int bytes = av_image_get_buffer_size(format, size.width, size.height, alignment);
        if (bytes < 0) return nullptr;
        // Buffers of the old size that are still in use outlive their pool.
        if (!framePool || pooledSize != size) {
            framePool.reset(av_buffer_pool_init(bytes + alignment, nullptr));
            pooledSize = size;
        }
        Owned<AVFrame> resized(av_frame_alloc());
        if (!resized || !framePool) return nullptr;
        resized->buf[0] = av_buffer_pool_get(framePool.get());
        if (!resized->buf[0]) return nullptr;
        resized->width = size.width;
        resized->height = size.height;
        resized->format = format;
        // These pointers own nothing; buf[0] holds the memory and returns it to the pool with the
        // frame.
        av_image_fill_arrays(resized->data, resized->linesize, resized->buf[0]->data, format,
                             size.width, size.height, alignment);
        // FFmpeg either returns the old context or frees it and makes another, so ownership has to
        // be released first.
        resizer.reset(sws_getCachedContext(
            resizer.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
            size.width, size.height, format, smooth ? SWS_FAST_BILINEAR : SWS_POINT, nullptr,
            nullptr, nullptr));
        if (!resizer) return nullptr;
        sws_scale(resizer.get(), frame.data, frame.linesize, 0, frame.height, resized->data,
                  resized->linesize);
        return resized;
    }

    const Reader& reader;
    std::vector<std::size_t> keyPackets;
    std::size_t indexed = 0;
    std::size_t next = 0;
    double lastAsked = 0;
    Owned<AVFrame> shown;
    Owned<AVFrame> ahead;
    Owned<SwsContext> resizer;
    /// A frame's memory goes back to the pool when it is let go, for the next: fresh memory
    /// would be touched page by page.
    Owned<AVBufferPool> framePool;
    PixelSize pooledSize;
};

struct VideoColours::State {
    Owned<SwsContext> converter;
    /// A picture's pixels go back to the pool when it is let go, for the next.
    Owned<AVBufferPool> pixelPool;
    std::size_t pooledBytes = 0;
};

VideoColours::VideoColours() : state(std::make_unique<State>()) {}

VideoColours::~VideoColours() = default;

Picture VideoColours::of(const VideoFrame& video) {
    if (!video.frame) return {};
    const AVFrame& frame = *video.frame;
    state->converter.reset(
        sws_getCachedContext(state->converter.release(), frame.width, frame.height,
                             static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                             AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr));
    if (!state->converter) return {};
    // The converter writes whole vectors, past the end of a row.
    const int stride = FFALIGN(frame.width + 16, 16) * 4;
    // A width of 100 gives a stride of 128 pixels, or 512 bytes, where the row itself needs 400.
    const std::size_t bytes = std::size_t(stride) * frame.height;
    if (!state->pixelPool || state->pooledBytes != bytes) {
        state->pixelPool.reset(av_buffer_pool_init(bytes, nullptr));
        state->pooledBytes = bytes;
    }
    AVBufferRef* pixels = state->pixelPool ? av_buffer_pool_get(state->pixelPool.get()) : nullptr;
    if (!pixels) return {};
    const std::array<std::uint8_t*, 4> planes{pixels->data};
    const std::array<int, 4> strides{stride};
    sws_scale(state->converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(),
              strides.data());
    // QImage does not copy the pixels. Its cleanup gives back the buffer reference, so the image
    // may outlive this object and its pool.
    return Picture(QImage(
        pixels->data, frame.width, frame.height, stride, QImage::Format_RGB32,
        [](void* buffer) {
            auto* reference = static_cast<AVBufferRef*>(buffer);
            av_buffer_unref(&reference);
        },
        pixels));
}

// Both tracks keep a reference to the reader, which is declared first and therefore built before
// them and destroyed after them.
FlvDecoder::FlvDecoder()
    : reader(std::make_unique<Reader>()),
      sound(std::make_unique<SoundTrack>(*reader)),
      pictures(std::make_unique<PictureTrack>(*reader)),
      colours(std::make_unique<VideoColours>()) {}

FlvDecoder::~FlvDecoder() = default;

Result<> FlvDecoder::append(std::string_view bytes) {
    return reader->append(bytes);
}

Result<> FlvDecoder::finish() {
    return reader->finish();
}

bool FlvDecoder::finished() const {
    return reader->finished;
}

double FlvDecoder::playableUntil() const {
    return reader->playableUntil();
}

void FlvDecoder::seekSound(double seconds) {
    sound->seek(seconds);
}

// The cap also keeps SoundTrack from timing packets before there is a first picture: playableUntil
// is 0 then.
Samples FlvDecoder::soundUntil(double seconds) {
    return sound->until(std::min(seconds, playableUntil()));
}

std::optional<VideoPicture> FlvDecoder::pictureAt(double seconds, PixelSize size, bool smooth) {
    auto picture = frameAt(seconds, size, smooth);
    // The frame is moved out, so the result does not hold the decoder's pixels as well.
    if (picture) picture->picture = colours->of(std::exchange(picture->frame, {}));
    return picture;
}

std::optional<VideoPicture> FlvDecoder::frameAt(double seconds, PixelSize size, bool smooth) {
    return pictures->at(seconds, size, smooth);
}

}  // namespace vovo
