/*
 * Converts floating-point samples to 16-bit ones and has FFmpeg encode and pack them into a WAV or
 * MP3 file. writeAudio chooses one gain for the whole sound and passes it to a temporary Encoder,
 * whose constructor opens the codec and the file and writes the header. Its write then sends the
 * samples through in frames, flushes the codec and finishes the file, so an Encoder serves for one
 * call only. A negative FFmpeg result given to check becomes an exception that begins with the
 * file name.
 */
#include "sound/AudioFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace vovo {
namespace {

// MP3 decodes a little louder than it was written.
constexpr float loudest = 0.9F;
constexpr int mp3BitsPerSecond = 64000;
constexpr int wavFrameSize = 4096;

struct Free {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFormatContext* format) const {
        // The format context does not own its output, so the file is closed while pb can still be
        // read. After a completed write pb is already null.
        avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

class Encoder {
public:
    explicit Encoder(const std::filesystem::path& file) : name(file.string()) {
        const bool mp3 = file.extension() == ".mp3";
        // Refused before the file is opened, so a wrong name leaves no empty file. The comparison
        // minds case: ".MP3" fails.
        if (!mp3 && file.extension() != ".wav") fail("only .wav and .mp3 can be written");
        const AVCodec* kind = avcodec_find_encoder_by_name(mp3 ? "libmp3lame" : "pcm_s16le");
        if (!kind) fail("FFmpeg lacks the encoder");

        codec.reset(avcodec_alloc_context3(kind));
        codec->sample_fmt = mp3 ? AV_SAMPLE_FMT_S16P : AV_SAMPLE_FMT_S16;
        codec->sample_rate = Audio::rate;
        codec->time_base = {1, Audio::rate};
        codec->bit_rate = mp3BitsPerSecond;
        codec->compression_level = 7;
        codec->flags |= AV_CODEC_FLAG_BITEXACT;
        av_channel_layout_default(&codec->ch_layout, 1);
        check(avcodec_open2(codec.get(), kind, nullptr));

        AVFormatContext* made = nullptr;
        check(avformat_alloc_output_context2(&made, nullptr, mp3 ? "mp3" : "wav", nullptr));
        format.reset(made);
        format->flags |= AVFMT_FLAG_BITEXACT;
        stream = avformat_new_stream(format.get(), nullptr);
        stream->time_base = codec->time_base;
        check(avcodec_parameters_from_context(stream->codecpar, codec.get()));
        // The prefix stops FFmpeg from taking a colon in the name for the end of a protocol.
        check(avio_open(&format->pb, ("file:" + name).c_str(), AVIO_FLAG_WRITE));
        check(avformat_write_header(format.get(), nullptr));
    }

    void write(std::span<const float> samples, float gain) {
        // PCM leaves frame_size at 0 and takes any length. The MP3 encoder sets its own, and only
        // the last frame may be shorter.
        const std::size_t frameSize = codec->frame_size > 0 ? codec->frame_size : wavFrameSize;
        for (std::size_t at = 0; at < samples.size(); at += frameSize) {
            const auto part = samples.subspan(at, std::min(frameSize, samples.size() - at));
            const Owned<AVFrame> frame(av_frame_alloc());
            frame->format = codec->sample_fmt;
            frame->nb_samples = static_cast<int>(part.size());
            frame->pts = static_cast<std::int64_t>(at);
            av_channel_layout_default(&frame->ch_layout, 1);
            check(av_frame_get_buffer(frame.get(), 0));
            std::ranges::transform(
                part, reinterpret_cast<std::int16_t*>(frame->data[0]), [gain](float sample) {
                    // The gain must already bring samples within -1..1, or the cast would not fit:
                    // 1.8 at a gain of 0.5 becomes 29490.
                    return static_cast<std::int16_t>(std::lround(sample * gain * INT16_MAX));
                });
            send(frame.get());
        }
        // A null frame makes the codec give up what it still holds.
        send(nullptr);
        check(av_write_trailer(format.get()));
        check(avio_closep(&format->pb));
    }

private:
    void send(const AVFrame* frame) {
        check(avcodec_send_frame(codec.get(), frame));
        const Owned<AVPacket> packet(av_packet_alloc());
        int result = 0;
        while ((result = avcodec_receive_packet(codec.get(), packet.get())) == 0) {
            // Writing the header may have changed the stream's time base, so timestamps are
            // converted from the codec's.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            check(av_interleaved_write_frame(format.get(), packet.get()));
        }
        // EAGAIN asks for another frame and EOF ends the flush; neither is a failure.
        if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) check(result);
    }

    void check(int result) const {
        if (result >= 0) return;
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, reason, sizeof reason);
        fail(reason);
    }

    [[noreturn]] void fail(const char* reason) const {
        throw std::runtime_error(fmt::format("{}: {}", name, reason));
    }

    std::string name;
    Owned<AVCodecContext> codec;
    Owned<AVFormatContext> format;
    AVStream* stream = nullptr;
};

}  // namespace

void writeAudio(const Audio& audio, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Never raises the level: a peak of 1.8 gives a gain of 0.5, and a peak of 0.6 gives 1.
    Encoder(file).write(audio.samples, loudest / std::max(audio.peak(), loudest));
}

}  // namespace vovo
