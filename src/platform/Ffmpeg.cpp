/*
 * Wraps the FFmpeg calls that turn a stream of bytes into packets and decoded sound into 16-bit
 * samples at `sampleRate`. `Demuxer` pulls its bytes from `source` and reads forward only,
 * `openDecoder` sets up a decoder for one stream, and `Resampler` appends decoded frames to the
 * caller's `Samples`. Failures come back as false, null or nothing appended.
 */
#include "platform/Ffmpeg.h"

#include <numbers>

namespace vovo::ffmpeg {
namespace {

constexpr int bufferSize = 32 << 10;
// This limits the area, 9,437,184 pixels, and not the width or the height by itself.
constexpr int mostVideoPixels = 4096 * 2304;
/// Sound at rates beyond these is no recording: converting from a rate of a gigahertz takes a
/// minute and gigabytes.
constexpr int lowestSampleRate = 4000;
constexpr int highestSampleRate = 384000;

}  // namespace

bool Demuxer::open(const char* formatName, int flags) {
    const auto readSome = [](void* opaque, std::uint8_t* buffer, int size) {
        const auto count = static_cast<Demuxer*>(opaque)->source(
            {reinterpret_cast<char*>(buffer), static_cast<std::size_t>(size)});
        // FFmpeg wants an error code, not 0, when there is nothing to read.
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    };
    // FFmpeg believes the length that an MP3 file declares only if it can learn the file's size.
    const auto tellSize = [](void* opaque, std::int64_t, int whence) -> std::int64_t {
        if (whence != AVSEEK_SIZE) return AVERROR(ENOSYS);
        return static_cast<std::int64_t>(static_cast<Demuxer*>(opaque)->size);
    };
    // FFmpeg keeps `this` for its callbacks, so the demuxer must stay where it is after `open`.
    io.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(bufferSize)), bufferSize, 0,
                                this, readSome, nullptr, size > 0 ? +tellSize : nullptr));
    // With a seek callback set, FFmpeg would take the input for seekable, though `tellSize`
    // answers only the question of size.
    io->seekable = 0;
    AVFormatContext* context = avformat_alloc_context();
    context->pb = io.get();
    context->flags |= flags;
    // On failure this call frees the context itself, so `format` takes it over only after success.
    if (avformat_open_input(&context, "", av_find_input_format(formatName), nullptr) < 0) {
        return false;
    }
    format.reset(context);
    return true;
}

Owned<AVPacket> Demuxer::read() {
    // Once set, the flag would keep FFmpeg from asking `source` again, even if it has more by now.
    io->eof_reached = 0;
    Owned<AVPacket> packet(av_packet_alloc());
    return av_read_frame(format.get(), packet.get()) < 0 ? nullptr : std::move(packet);
}

// The container's figure is in microseconds, so 2,500,000 gives 2.5 seconds. Failing that, the
// first stream's counts in its own time base: 441,000 at 1/44,100 gives 10 seconds. Zero means
// that neither is known.
double Demuxer::declaredDuration() const {
    if (format->duration > 0) return static_cast<double>(format->duration) / AV_TIME_BASE;
    if (format->nb_streams == 0 || format->streams[0]->duration <= 0) return 0;
    return static_cast<double>(format->streams[0]->duration) *
           av_q2d(format->streams[0]->time_base);
}

Owned<AVCodecContext> openDecoder(const AVStream& stream) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) return nullptr;
    Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
    if (avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0) return nullptr;
    // The codec parameters do not carry the time base in which the packets are stamped.
    decoder->pkt_timebase = stream.time_base;
    decoder->max_pixels = mostVideoPixels;
    return avcodec_open2(decoder.get(), codec, nullptr) < 0 ? nullptr : std::move(decoder);
}

void Resampler::append(AVFrame& frame, Samples& to) {
    if (frame.sample_rate < lowestSampleRate || frame.sample_rate > highestSampleRate) return;
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }
    // The second try serves a stream whose format has changed on the way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!context) {
            context.reset(swr_alloc());
            // Left alone, it would spread one channel over two at half its power in each.
            if (frame.ch_layout.nb_channels < to.channels) {
                // One channel reaches each of the two at about 0.707, and 0.707 times 1.414
                // restores full strength.
                av_opt_set_double(context.get(), "rematrix_volume", std::numbers::sqrt2, 0);
            }
        }
        const Owned<AVFrame> converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, to.channels);
        converted->sample_rate = sampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(context.get(), converted.get(), &frame) == 0) {
            const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            // The samples are interleaved, so 1024 stereo frames add 2048 values.
            to.data.insert(to.data.end(), first, first + converted->nb_samples * to.channels);
            return;
        }
        // After a second failure the frame is left out, and the next one starts with a fresh
        // context.
        context.reset();
    }
}

}  // namespace vovo::ffmpeg
