#include "server/speech/Recogniser.h"

#include <fmt/format.h>
#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "server/speech/FrontEnd.h"

namespace vovo {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, int (*)(T*)>;

constexpr const char* phones[] = {"AA", "AE", "AH", "AO", "AW", "AY", "B",  "CH", "D",  "DH",
                                  "EH", "ER", "EY", "F",  "G",  "HH", "IH", "IY", "JH", "K",
                                  "L",  "M",  "N",  "NG", "OW", "OY", "P",  "R",  "S",  "SH",
                                  "T",  "TH", "UH", "UW", "V",  "W",  "Y",  "Z",  "ZH"};
// The model knows adults. A child's resonances lie about a fifth higher.
constexpr double voiceScales[] = {1, 1.2};
// The search counts in units of 1024 of the grammar's.
constexpr int32 freePhoneCost = -40 * 1024;
constexpr size_t mostWords = 20'000;
// A stretch about as long as a word may fit twice as badly as the whole.
constexpr size_t stretchFrames = 40;
constexpr double stretchAllowance = 2;

// The grammar has two branches from one start: any run of phones, and the words of the text.
constexpr int start = 0;
constexpr int freePhones = 1;
constexpr int afterFirstWord = 2;
constexpr char wordMark = '_';

std::string fillerFor(const char* phone) {
    return fmt::format("[{}]", phone);
}

/// The free phones are fillers, which are modelled without their neighbours and so are cheap.
/// The decoder takes fillers only from a file.
Owned<FILE> writeFillers() {
    Owned<FILE> file(std::tmpfile(), std::fclose);
    if (!file) throw std::runtime_error("cannot write a temporary file for the recogniser");
    fmt::print(file.get(), "<s> SIL\n</s> SIL\n<sil> SIL\n[NOISE] +NSN+\n");
    for (const char* phone : phones) fmt::print(file.get(), "{} {}\n", fillerFor(phone), phone);
    std::rewind(file.get());
    return file;
}

Owned<ps_decoder_t> loadDecoder(const std::filesystem::path& model) {
    const auto fillers = writeFillers();
    const auto fillerPath = fmt::format("/dev/fd/{}", fileno(fillers.get()));
    // Nothing is pruned, since the losing branch has to reach the end too. Choosing the Gaussians
    // on every other frame only (-ds) saves two fifths of the time.
    // clang-format off
    const Owned<cmd_ln_t> settings(cmd_ln_init(nullptr, ps_args(), TRUE,
        "-hmm", model.c_str(), "-fdict", fillerPath.c_str(), "-fsgusefiller", "no",
        "-beam", "0", "-pbeam", "0", "-wbeam", "0", "-maxhmmpf", "-1",
        "-ds", "2", "-bestpath", "no", "-pl_window", "0", "-remove_silence", "no", nullptr), cmd_ln_free_r);
    // clang-format on
    Owned<ps_decoder_t> decoder(ps_init(settings.get()), ps_free);
    if (!decoder) throw std::runtime_error(model.string() + ": cannot load the acoustic model");
    return decoder;
}

struct Path {
    /// Each segment's score, shared out over its frames.
    std::vector<double> frameScores;
    int wordFrames = 0;
};

double misfitOf(const Path& text, const Path& free) {
    const size_t frames = std::min(text.frameScores.size(), free.frameScores.size());
    std::vector<double> lossBefore(frames + 1);
    double worstStretch = 0;
    for (size_t end = 1; end <= frames; ++end) {
        lossBefore[end] =
            lossBefore[end - 1] + free.frameScores[end - 1] - text.frameScores[end - 1];
        worstStretch = std::max(worstStretch,
                                lossBefore[end] - lossBefore[end - std::min(end, stretchFrames)]);
    }
    // The mean alone would let the rest of a sentence carry one wrong word.
    return std::max(lossBefore.back() / text.wordFrames,
                    worstStretch / stretchFrames / stretchAllowance);
}

}  // namespace

struct Recogniser::Parts {
    Owned<fsg_model_t> makeGrammar(const std::vector<Pronunciations>& words);
    std::string learn(const std::string& pronunciation);
    void decode(std::vector<Cepstrum> cepstra);
    std::optional<Path> bestPathTo(int state, fsg_model_t& grammar);

    Owned<ps_decoder_t> decoder;
    std::vector<FrontEnd> frontEnds;
    size_t wordsLearnt = 0;
};

Owned<fsg_model_t> Recogniser::Parts::makeGrammar(const std::vector<Pronunciations>& words) {
    const int states = afterFirstWord + static_cast<int>(words.size());
    Owned<fsg_model_t> grammar(fsg_model_init("text", ps_get_logmath(decoder.get()), 1, states),
                               fsg_model_free);
    const auto link = [&](int from, int to, const std::string& word, int32 cost) {
        fsg_model_trans_add(grammar.get(), from, to, cost,
                            fsg_model_word_add(grammar.get(), word.c_str()));
    };
    for (const char* phone : phones) {
        link(start, freePhones, fillerFor(phone), freePhoneCost);
        link(freePhones, freePhones, fillerFor(phone), freePhoneCost);
    }
    for (int to = afterFirstWord; to < states; ++to) {
        for (const std::string& pronunciation : words[to - afterFirstWord]) {
            link(to == afterFirstWord ? start : to - 1, to, learn(pronunciation), 0);
        }
    }
    // Children like to say it again.
    for (const std::string& pronunciation : words.front()) {
        link(states - 1, afterFirstWord, learn(pronunciation), 0);
    }
    constexpr int everyState = -1;
    fsg_model_add_silence(grammar.get(), "<sil>", everyState, 0.1F);
    fsg_model_add_silence(grammar.get(), "[NOISE]", everyState, 0.01F);
    grammar->start_state = start;
    grammar->final_state = states - 1;
    return grammar;
}

/// Returns the name of the word, which is made of its phones so that it is added only once.
std::string Recogniser::Parts::learn(const std::string& pronunciation) {
    std::string name = wordMark + pronunciation;
    std::ranges::replace(name, ' ', wordMark);
    if (ps_add_word(decoder.get(), name.c_str(), pronunciation.c_str(), FALSE) >= 0) ++wordsLearnt;
    return name;
}

void Recogniser::Parts::decode(std::vector<Cepstrum> cepstra) {
    std::vector<float*> rows = rowsOf(cepstra);
    ps_start_stream(decoder.get());
    ps_start_utt(decoder.get());
    ps_process_cep(decoder.get(), rows.data(), static_cast<int>(rows.size()), FALSE, TRUE);
    ps_end_utt(decoder.get());
}

// Scores are comparable only within one decoding. The decoder looks at the grammar's final state
// only when it is asked for a result, so both branches can be read from the same one.
std::optional<Path> Recogniser::Parts::bestPathTo(int state, fsg_model_t& grammar) {
    grammar.final_state = state;
    ps_seg_t* segment = ps_seg_iter(decoder.get());
    if (segment == nullptr) return std::nullopt;
    Path path;
    for (; segment != nullptr; segment = ps_seg_next(segment)) {
        int first = 0;
        int last = 0;
        ps_seg_frames(segment, &first, &last);
        int32 acoustic = 0;
        int32 grammatical = 0;
        ps_seg_prob(segment, &acoustic, &grammatical, nullptr);
        const int frames = last - first + 1;
        path.frameScores.resize(last + 1, 1.0 * (acoustic + grammatical) / frames);
        if (*ps_seg_word(segment) == wordMark) path.wordFrames += frames;
    }
    return path;
}

Recogniser::Recogniser(const std::filesystem::path& model) {
    // Setting up a decoder or a front end writes to the library's own globals.
    static std::mutex setUp;
    const std::lock_guard lock(setUp);
    static std::once_flag quiet;
    std::call_once(quiet, err_set_logfp, nullptr);

    parts = std::make_unique<Parts>(Parts{.decoder = loadDecoder(model)});
    for (const double scale : voiceScales) {
        parts->frontEnds.emplace_back(*ps_get_config(parts->decoder.get()), scale);
    }
}

Recogniser::~Recogniser() = default;

std::optional<double> Recogniser::misfit(const Recording& utterance,
                                         const std::vector<Pronunciations>& words) {
    if (words.empty()) return std::nullopt;
    const auto grammar = parts->makeGrammar(words);
    const int afterLastWord = grammar->final_state;
    if (ps_set_fsg(parts->decoder.get(), "text", grammar.get()) < 0 ||
        ps_set_search(parts->decoder.get(), "text") < 0) {
        throw std::runtime_error("the recogniser refuses the grammar of a text");
    }

    std::optional<double> least;
    for (FrontEnd& frontEnd : parts->frontEnds) {
        parts->decode(frontEnd.analyse(utterance));
        const auto text = parts->bestPathTo(afterLastWord, *grammar);
        const auto free = parts->bestPathTo(freePhones, *grammar);
        if (!text || !free) continue;
        const double misfit = misfitOf(*text, *free);
        least = std::min(misfit, least.value_or(misfit));
    }
    return least;
}

bool Recogniser::isFull() const {
    return parts->wordsLearnt > mostWords;
}

}  // namespace vovo
