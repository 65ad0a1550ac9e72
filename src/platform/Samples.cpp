/*
 * Converts sound between files, floats and 16-bit samples. `decodeSound` picks the format from the
 * first bytes, feeds the file to the demuxer piece by piece, decodes packet by packet and appends
 * the frames through the resampler; only then can it compare the length with the declared one to
 * tell a file cut short. `encodeWav` writes the header and samples by hand.
 */
#include "platform/Samples.h"

#include <algorithm>
#include <cmath>

#include "platform/Ffmpeg.h"

namespace vovo {
namespace {

constexpr std::int64_t longestSound = std::int64_t{30} * 60 * sampleRate;

/// More than an encoder's padding, which a declared duration includes.
constexpr double missingSecondsAllowed = 0.25;

// The results are literals, so `decodeSound` can hand on `data()` as a C string. What has no known
// mark is taken for MP3 and left to fail later if it is none.
const char* formatOf(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return "wav";
    if (bytes.starts_with("fLaC")) return "flac";
    return "mp3";
}

/// An MP3 file that declares no length gives a cut away only by this: its frames are all of one
/// size, give or take a padding byte, but for the last.
bool endsInMidFrame(std::span<const int> packetSizes) {
    if (packetSizes.size() < 3) return false;
    const auto [least, most] = std::ranges::minmax(packetSizes.first(packetSizes.size() - 1));
    // Sizes 417, 418, 418, 200 give a least of 417 and a most of 418, and 200 is below 416: cut.
    // Sizes that vary more prove nothing, so they pass.
    return most - least <= 1 && packetSizes.back() < least - 1;
}

}  // namespace

Samples Samples::fromFloats(std::span<const float> mono) {
    Samples samples;
    samples.data.reserve(mono.size());
    for (const float sample : mono) {
        samples.data.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.F, 1.F) * 32767));
    }
    return samples;
}

Result<Samples> decodeSound(std::string_view bytes) {
    const std::string_view format = formatOf(bytes);
    const auto readSome = [&bytes](std::span<char> buffer) {
        const auto count = bytes.copy(buffer.data(), buffer.size());
        bytes.remove_prefix(count);
        return count;
    };
    // `readSome` eats `bytes` from the front, so the format and the full size are taken before the
    // first read.
    ffmpeg::Demuxer demuxer(readSome, bytes.size());
    if (!demuxer.open(format.data())) return Failure{"not a sound file"};

    Samples samples;
    ffmpeg::Owned<AVCodecContext> decoder;
    ffmpeg::Resampler resampler;
    const ffmpeg::Owned<AVFrame> frame(av_frame_alloc());
    std::vector<int> packetSizes;
    while (const auto packet = demuxer.read()) {
        const AVStream& stream = demuxer.streamOf(*packet);
        if (stream.codecpar->codec_type != AVMEDIA_TYPE_AUDIO) continue;
        if (!decoder) decoder = ffmpeg::openDecoder(stream);
        if (!decoder) break;
        packetSizes.push_back(packet->size);
        avcodec_send_packet(decoder.get(), packet.get());
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            if (samples.data.empty()) samples.channels = frame->ch_layout.nb_channels > 1 ? 2 : 1;
            resampler.append(*frame, samples);
        }
        // Checked after each audio packet, so that an overlong file stops early instead of filling
        // memory.
        if (samples.frames() > longestSound) return Failure{"the sound is too long"};
    }

    if (samples.data.empty()) return Failure{"not a sound file"};
    const double seconds = static_cast<double>(samples.frames()) / sampleRate;
    if (seconds < demuxer.declaredDuration() - missingSecondsAllowed ||
        (format == "mp3" && endsInMidFrame(packetSizes))) {
        return Failure{"the sound is cut short"};
    }
    samples.data.shrink_to_fit();
    return samples;
}

Bytes encodeWav(const Samples& samples) {
    constexpr std::size_t bytesPerSample = 2;
    const std::size_t dataSize = samples.data.size() * bytesPerSample;
    const std::size_t frameSize = samples.channels * bytesPerSample;
    Bytes file;
    const auto put = [&file](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) file += static_cast<char>(value >> (8 * i));
    };
    file += "RIFF";
    // What follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data chunk's
    // head, then the samples. One mono second has 88200 bytes of samples, so 88236.
    put(36 + dataSize, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(samples.channels, 2);
    put(sampleRate, 4);
    put(sampleRate * frameSize, 4);
    put(frameSize, 2);
    put(8 * bytesPerSample, 2);
    file += "data";
    put(dataSize, 4);
    for (const std::int16_t sample : samples.data) put(static_cast<std::uint16_t>(sample), 2);
    return file;
}

}  // namespace vovo
