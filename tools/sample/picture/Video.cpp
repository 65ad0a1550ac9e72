/*
 * Makes a video in two passes: sound and pictures go to files of their own beside the target, and
 * the ffmpeg program then joins them, copying the pictures as they are and coding the sound as
 * MP3. writePictures() paints one frame after another on a single canvas, converts it to YUV and
 * feeds it to x264. A failure in either pass is thrown as an exception that names the file.
 */
#include "sample/picture/Video.h"

#include <fmt/format.h>

#include <QProcess>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "sample/picture/Canvas.h"
#include "sound/AudioFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace vovo::sample {
namespace {

namespace fs = std::filesystem;

// FFmpeg's free functions take the address of a pointer in order to null it, so they are given the
// deleter's own copy.
template <class T, void (*release)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* owned) { release(&owned); })>;

// Pictures are encoded here, since piping them to `ffmpeg` costs more than painting them.
void writePictures(const Film& film, const fs::path& file) {
    const auto require = [&](bool success) {
        if (!success) throw std::runtime_error(file.string() + ": cannot be encoded or written");
    };
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    require(h264 != nullptr);
    const Owned<AVCodecContext, avcodec_free_context> codec(avcodec_alloc_context3(h264));
    const Owned<AVFrame, av_frame_free> frame(av_frame_alloc());
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    codec->width = frame->width = sceneWidth;
    codec->height = frame->height = sceneHeight;
    frame->format = codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // Matches the matrix that sws_scale() uses by default, so that players can convert the colours
    // back with the same one.
    codec->colorspace = AVCOL_SPC_SMPTE170M;
    codec->time_base = {1, framesPerSecond};
    // Counted in frames. As scenecut=0 below stops x264 from adding key frames at cuts, they come
    // at this distance or where the loop asks for one.
    codec->gop_size = film.script.keyFrameSeconds * framesPerSecond;
    codec->max_b_frames = 0;
    // Several videos are made at once.
    codec->thread_count = 1;
    // Options must be set before the codec is opened.
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec->priv_data, "x264-params", "crf=28:aq-mode=0:scenecut=0:weightp=0", 0);
    require(avcodec_open2(codec.get(), h264, nullptr) >= 0 &&
            av_frame_get_buffer(frame.get(), 0) >= 0);
    const std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter(
        sws_getContext(sceneWidth, sceneHeight, AV_PIX_FMT_RGB32, sceneWidth, sceneHeight,
                       AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr, nullptr, nullptr),
        sws_freeContext);

    std::ofstream stream(file, std::ios::binary);
    const auto encode = [&](const AVFrame* picture) {
        require(avcodec_send_frame(codec.get(), picture) >= 0);
        // One picture may yield no packet yet, or the flush several, so this takes what is ready.
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            stream.write(reinterpret_cast<const char*>(packet->data), packet->size);
        }
    };
    Canvas canvas({sceneWidth, sceneHeight});
    // Fetched once, which relies on the canvas painting into the same buffer throughout.
    const std::uint8_t* const pixels[4] = {canvas.picture().constBits()};
    const int strides[4] = {static_cast<int>(canvas.picture().bytesPerLine())};
    for (int number = 0; number < film.recording.timing.frames; ++number) {
        film.paint(*canvas, number);
        // The encoder may still hold the last picture's buffer, in which case the frame gets a new
        // one.
        require(av_frame_make_writable(frame.get()) >= 0);
        sws_scale(converter.get(), pixels, strides, 0, sceneHeight, frame->data, frame->linesize);
        frame->pts = number;
        frame->pict_type =
            film.settlesNewBackdrop(number) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        encode(frame.get());
    }
    // A null picture flushes the encoder. Without it, pictures still held back would be lost.
    encode(nullptr);
    // A stream stays failed after its first error, so one check covers opening and all writes.
    require(stream.flush().good());
}

// For fixed options only: paths are appended separately, as a space in one would split it.
QStringList words(const std::string& text) {
    return QString::fromStdString(text).split(' ');
}

}  // namespace

void writeVideo(const Film& film, const fs::path& file) {
    const auto sound = fs::path(file).replace_extension(".wav");
    const auto pictures = fs::path(file).replace_extension(".h264");
    writeAudio(film.recording.mix, sound);
    writePictures(film, pictures);

    // MP3 begins with this many samples of its own. Cutting as many keeps frame 0 at second 0.
    constexpr int encoderDelay = 1105;
    // The raw pictures carry no times, so -r must come before their -i to set their rate.
    const QStringList arguments =
        words(fmt::format("-v error -nostdin -y -r {} -i", framesPerSecond))
        << pictures.c_str() << "-i" << sound.c_str()
        << words(fmt::format(
               "-c:v copy -af atrim=start_sample={} -c:a libmp3lame -b:a 64k -compression_level 7",
               encoderDelay))
        << file.c_str();
    // Waits for the program to end, and is negative if it crashed or could not start. The
    // temporary files go before the status is checked, so they are removed in either case.
    const int status = QProcess::execute("ffmpeg", arguments);
    fs::remove(sound);
    fs::remove(pictures);
    if (status != 0)
        throw std::runtime_error(file.string() + ": ffmpeg failed or is not installed");
}

}  // namespace vovo::sample
