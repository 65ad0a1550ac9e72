// Reading, decoding and drawing the media of a lesson, each on one core.
#include <QImage>
#include <QPainter>
#include <array>
#include <cmath>

#include "Sample.h"
#include "movie/MovieFile.h"
#include "platform/FlvDecoder.h"
#include "stage/TextLayout.h"

namespace vovo {
namespace {

using benchmark::Counter;

std::unique_ptr<FlvDecoder> openVideo(benchmark::State& state) {
    auto decoder = std::make_unique<FlvDecoder>();
    const Bytes file = sampleFile(state, "fruit/song.flv");
    if (file.empty()) return nullptr;
    if (const auto read = decoder->append(file); !read || !decoder->finish()) {
        state.SkipWithError("fruit/song.flv does not open");
        return nullptr;
    }
    return decoder;
}

/// The pictures of the 720p lesson video in their order, decoded and scaled as the player has them.
void videoPictures(benchmark::State& state) {
    auto decoder = openVideo(state);
    if (!decoder) return;
    const int width = static_cast<int>(state.range(0));
    const PixelSize size{width, width * 9 / 16};
    const bool smooth = state.range(1) != 0;
    double at = 0;
    for (auto _ : state) {
        const auto picture = decoder->pictureAt(at, size, smooth);
        at = picture && std::isfinite(picture->until) ? picture->until : 0;
        benchmark::DoNotOptimize(picture);
    }
    state.counters["pictures/s"] = Counter(double(state.iterations()), Counter::kIsRate);
}
BENCHMARK(videoPictures)
    ->ArgNames({"width", "smooth"})
    ->Args({1280, 1})
    ->Args({1325, 1})
    ->Args({1920, 1})
    ->Args({1920, 0})
    ->Unit(benchmark::kMillisecond);

/// What the design chose its painter by: a 720p picture scaled to a 1080p screen with smoothing.
/// Qt may share the work out among threads, so it is timed by the clock on the wall.
void scalePicture(benchmark::State& state) {
    auto decoder = openVideo(state);
    if (!decoder) return;
    const QImage picture = decoder->pictureAt(5, {1280, 720}, true)->picture.image();
    QImage screen(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, 1920, 1080), picture);
    }
}
BENCHMARK(scalePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The background music, 38 seconds of MP3.
void decodeMp3(benchmark::State& state) {
    const Bytes file = sampleFile(state, "etc/mp3/BGM.mp3");
    double seconds = 0;
    for (auto _ : state) {
        const auto sound = decodeSound(file);
        if (!sound) return state.SkipWithError(sound.reason().c_str());
        seconds += static_cast<double>(sound->frames()) / sampleRate;
    }
    state.counters["sound s/s"] = Counter(seconds, Counter::kIsRate);
}
BENCHMARK(decodeMp3)->Unit(benchmark::kMillisecond);

/// A lesson movie from its bytes to its symbols: the signature, the zip, the XML and the sounds.
void openMovie(benchmark::State& state) {
    const Bytes file = sampleFile(state, "fruit/story_song.movie");
    const auto key = readFile(std::string(VOVO_KEY) + ".pub");
    if (!key) return state.SkipWithError("the development key is missing");
    for (auto _ : state) {
        const auto movie = MovieFile::open(file, *key);
        if (!movie) return state.SkipWithError(movie.reason().c_str());
        benchmark::DoNotOptimize(movie);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(openMovie)->Unit(benchmark::kMillisecond);

/// A two-line caption in each language, from its text to its lines.
void layOutCaption(benchmark::State& state) {
    struct Caption {
        const char* language;
        const char* text;
    };
    static constexpr std::array<Caption, 4> captions{{
        {"eng", "I like apples, and I like bananas too. Do you like apples?"},
        {"kor", "나는 사과를 좋아하고 바나나도 좋아해요. 너는 사과를 좋아하니?"},
        {"chi", "我(wǒ)喜(xǐ)欢(huan)苹(píng)果(guǒ)，也(yě)喜(xǐ)欢(huan)香(xiāng)蕉(jiāo)。"},
        {"vie", "Tôi thích táo, và tôi cũng thích chuối. Bạn có thích táo không?"},
    }};
    const Caption& caption = captions.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(caption.language);
    const Fonts fonts;
    const TextLook look{
        .text = caption.text, .width = 900, .size = 34, .align = Align::center, .wrap = true};
    for (auto _ : state) {
        const TextLayout layout(look, {}, fonts);
        benchmark::DoNotOptimize(layout.lineCount());
    }
}
BENCHMARK(layOutCaption)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vovo
