// FFmpeg's objects under ownership, for the sound and video decoders of this layer.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/Samples.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace vovo::ffmpeg {

struct Free {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    /// The pool goes once the last of its buffers is given back.
    void operator()(AVBufferPool* pool) const { av_buffer_pool_uninit(&pool); }
    void operator()(AVIOContext* io) const {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template <typename T>
using Owned = std::unique_ptr<T, Free>;

/// Reads packets of one named format from bytes that we feed it; it opens nothing by itself.
class Demuxer {
public:
    /// Copies up to a buffer's worth and tells how many; 0 when there is no more for now.
    using Source = std::function<std::size_t(std::span<char>)>;

    /// `size` is that of the whole file, or 0 if it is not known.
    explicit Demuxer(Source source, std::size_t size = 0) : source(std::move(source)), size(size) {}
    Demuxer(const Demuxer&) = delete;

    bool open(const char* formatName, int flags = 0);
    bool isOpen() const { return format != nullptr; }
    /// Null when the source has run dry. It may be asked again once the source has more.
    Owned<AVPacket> read();
    const AVStream& streamOf(const AVPacket& packet) const {
        return *format->streams[packet.stream_index];
    }
    /// In seconds, as the file's header says; 0 if it does not.
    double declaredDuration() const;

private:
    Source source;
    std::size_t size;
    Owned<AVIOContext> io;
    Owned<AVFormatContext> format;
};

/// Null if the stream cannot be decoded.
Owned<AVCodecContext> openDecoder(const AVStream& stream);

/// Turns decoded frames of any kind into the application's samples.
class Resampler {
public:
    void append(AVFrame& frame, Samples& to);

private:
    Owned<SwrContext> context;
};

}  // namespace vovo::ffmpeg
