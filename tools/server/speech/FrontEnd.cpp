/*
 * Resamples an utterance, turns it into 16-bit samples with faint noise, and runs the recogniser's
 * front end over them to get the cepstra. The constructor fixes two numbers that belong together,
 * the rate to resample to and the analyser's frame rate, and analyse() relies on both. The
 * analyser keeps state while it works, so a FrontEnd has to serve one call at a time.
 */
#include "server/speech/FrontEnd.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vovo {
namespace {

constexpr int modelRate = 16000;
constexpr int framesPerSecond = 100;
// 45 dB under the voice. The model has never heard the perfect silence of a noise gate.
constexpr float hiss = 18;

std::vector<float> resample(const Recording& recording, int rate) {
    AVChannelLayout mono{};
    av_channel_layout_default(&mono, 1);
    SwrContext* made = nullptr;
    swr_alloc_set_opts2(&made, &mono, AV_SAMPLE_FMT_FLT, rate, &mono, AV_SAMPLE_FMT_FLT,
                        recording.rate, 0, nullptr);
    const auto release = [](SwrContext* context) { swr_free(&context); };
    const std::unique_ptr<SwrContext, decltype(release)> resampler(made);
    if (!resampler || swr_init(resampler.get()) < 0) throw std::runtime_error("cannot resample");

    const int length = static_cast<int>(recording.samples.size());
    std::vector<float> samples(swr_get_out_samples(resampler.get(), length));
    const auto* from = reinterpret_cast<const uint8_t*>(recording.samples.data());
    auto* to = reinterpret_cast<uint8_t*>(samples.data());
    // The buffer was sized by an upper estimate and shrinks to what was written; a negative error
    // code leaves it empty.
    samples.resize(std::max(
        0, swr_convert(resampler.get(), &to, static_cast<int>(samples.size()), &from, length)));
    return samples;
}

std::vector<int16> withHiss(const std::vector<float>& samples) {
    // Seeded alike each time, so the same recording gets the same noise.
    std::minstd_rand random;
    std::normal_distribution<float> noise(0, hiss);
    std::vector<int16> whole(samples.size());
    std::ranges::transform(samples, whole.begin(), [&](float sample) {
        // Clamped before the cast: a sample of 1.0 with noise 20 would be 32787, too large for
        // int16.
        return static_cast<int16>(std::clamp(sample * 32767 + noise(random), -32767.F, 32767.F));
    });
    return whole;
}

}  // namespace

// The pointers hold only until the vector is resized or destroyed.
std::vector<float*> rowsOf(std::vector<Cepstrum>& cepstra) {
    std::vector<float*> rows(cepstra.size());
    std::ranges::transform(cepstra, rows.begin(), [](Cepstrum& row) { return row.data(); });
    return rows;
}

// Sampled faster than the analyser believes, a voice sounds lower and slower; fewer frames a
// second put the pace right again.
FrontEnd::FrontEnd(cmd_ln_t& settings, double voiceScale)
    : rate(static_cast<int>(modelRate * voiceScale)) {
    // Has to be set before fe_init_auto_r reads it. For a scale of 1.25 the rate is 20000 and this
    // is 80: a second of voice passes for 1.25 s, which at 80 frames a second makes 100 frames
    // again.
    cmd_ln_set_int_r(&settings, "-frate", static_cast<long>(framesPerSecond / voiceScale));
    analyser.reset(fe_init_auto_r(&settings));
    if (!analyser) throw std::runtime_error("the recogniser's front end does not start");
}

std::vector<Cepstrum> FrontEnd::analyse(const Recording& utterance) {
    const std::vector<int16> samples = withHiss(resample(utterance, rate));
    std::vector<Cepstrum> cepstra(samples.size() * framesPerSecond / modelRate + 1);
    const int16* next = samples.data();
    size_t left = samples.size();
    // Goes in as the room there is and comes back as the number filled. At a scale of 1.25, a
    // second has 20000 samples and room for 126 frames.
    auto frames = static_cast<int32>(cepstra.size());
    fe_start_stream(analyser.get());
    fe_start_utt(analyser.get());
    fe_process_frames(analyser.get(), &next, &left, rowsOf(cepstra).data(), &frames, nullptr);
    cepstra.resize(frames);
    return cepstra;
}

}  // namespace vovo
