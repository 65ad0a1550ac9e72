// vovo-measure: how often the scoring server passes children's recordings with their own text and
// with another's, how long it takes, and whether a whole class is answered at once.
//
// A folder of recordings holds prompts.tsv (file, age, text, with a heading line) and the sound
// files it names. Each recording is resampled and sent exactly as the application sends one.

#include <fmt/format.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "Upload/ScoringUpload.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "server/Server.h"

namespace vovo {
namespace {

using Clock = std::chrono::steady_clock;

// A score has to exceed this: 1000 itself is a refusal, 1001 a pass.
constexpr int passScore = 1000;
constexpr auto englishPath = "/GorvexServer3Tier/GorvexAsr";

// One usable line of prompts.tsv. The jobs in measure() refer to rows instead of copying them, so
// the rows must outlive the threads.
struct Row {
    std::string file;
    std::string text;
    Samples voice;
};

struct Options {
    std::filesystem::path folder;
    std::string server;
    std::string CID = "vovo";
    int others = 10;
    int jobs = 8;
    int classSize = 30;
};

// Averages each pair of interleaved samples, so 100 and 301 become 200. The sum is formed in int
// and cannot overflow, and an odd sample at the end is dropped.
Samples mono(Samples samples) {
    if (samples.channels == 1) return samples;
    Samples one;
    for (std::size_t i = 0; i + 1 < samples.data.size(); i += 2) {
        one.data.push_back(static_cast<std::int16_t>((samples.data[i] + samples.data[i + 1]) / 2));
    }
    return one;
}

/// A recording that cannot be read is left out, with a line that says why.
std::vector<Row> readRows(const std::filesystem::path& folder) {
    const auto prompts = readFile(folder / "prompts.tsv");
    if (!prompts)
        throw std::runtime_error((folder / "prompts.tsv").string() + ": " + prompts.reason());
    std::vector<Row> rows;
    auto lines = split(*prompts, "\n");
    // Leaves out the heading; thanks to min(), an empty list gives an empty span instead of one
    // that starts past its end.
    for (const std::string& line :
         std::span(lines).subspan(std::min<std::size_t>(1, lines.size()))) {
        const auto columns = split(line, "\t");
        if (columns.size() < 3) continue;
        const auto path = folder / columns[0];
        auto voice = readFile(path);
        auto decoded = voice ? decodeSound(*voice) : Result<Samples>(voice.failure());
        if (!decoded) {
            fmt::print(stderr, "{}: {}\n", path.string(), decoded.reason());
            continue;
        }
        rows.push_back({columns[0], trimmed(columns[2]), mono(std::move(*decoded))});
    }
    return rows;
}

struct Answer {
    int status = 0;
    int score = 0;
    double seconds = 0;
};

// Sends one recording with one text and reads the score from the reply. The helper and its random
// source are shared by all calls and guarded by the mutex; server and CID are only read.
class Sender {
public:
    Sender(const std::string& server, std::string CID) : server(server), CID(std::move(CID)) {}

    /// Any thread may call it.
    Answer send(const Samples& voice, const std::string& text) {
        // The lock covers only the building of the body. Held during the request, it would make
        // parallel calls wait for each other.
        const Request::Body body = [&] {
            const std::lock_guard lock(helperMutex);
            return scoringPostData(
                helper, voice,
                {.SENTENCE = withoutScoringMarks(text), .LANGUAGE = "E", .CID = CID});
        }();
        // Each call has its own client, so threads share no connection, and the measured time
        // includes connecting.
        httplib::Client client(server);
        client.set_read_timeout(60);
        const auto start = Clock::now();
        const auto reply = client.Post(englishPath, body.bytes, body.contentType);
        Answer answer{.seconds = std::chrono::duration<double>(Clock::now() - start).count()};
        // Without a reply, status and score stay 0 but the time is kept; measure() counts it as
        // unanswered.
        if (!reply) return answer;
        answer.status = reply->status;
        const auto from = reply->body.find("<score>");
        // Skips the 7 characters of the tag; atoi stops at the first character that is no digit,
        // here the start of the closing tag.
        if (from != std::string::npos) answer.score = std::atoi(reply->body.c_str() + from + 7);
        return answer;
    }

private:
    std::string server;
    std::string CID;
    // Declared before the helper, which is built from it: members are initialised in this order.
    Random random{std::random_device{}()};
    std::mutex helperMutex;
    GorvexUploadPostHelper helper{random};
};

/// Runs the jobs on so many threads, in any order.
template <typename Job>
std::vector<Answer> runAll(std::vector<Job> jobs, int threads) {
    std::vector<Answer> answers(jobs.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // Each index is handed out once, so no two threads write the same answer and no lock
            // is needed; answers[i] belongs to jobs[i] whatever the order.
            for (std::size_t i; (i = next++) < jobs.size();) answers[i] = jobs[i]();
        });
    }
    // Joins every thread; before that the answers may be incomplete.
    workers.clear();
    return answers;
}

// In percent: 3 of 4 gives 75. With no answers the divisor is 1, which gives 0.
double share(const std::vector<Answer>& answers, auto&& counts) {
    return 100.0 * std::ranges::count_if(answers, counts) /
           std::max<std::size_t>(1, answers.size());
}

// Takes a copy, since it sorts. The index is rounded down: of 10 values the median is the one at
// index 4, and q = 1 gives the largest.
double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(q * (values.size() - 1))];
}

int measure(const Options& options) {
    std::optional<Server> local;
    std::string server = options.server;
    if (server.empty()) {
        // The port stays at its default of 0, so a free one is picked and the address has to be
        // asked for afterwards.
        local.emplace(ServerOptions{.CID = options.CID});
        server = local->address();
    }
    const auto rows = readRows(options.folder);
    fmt::print("{} recordings from {}, scored by {}\n", rows.size(), options.folder.string(),
               server);
    Sender sender(server, options.CID);

    // One at a time, so that each time is that of one request alone.
    std::vector<Answer> own;
    for (const Row& row : rows) {
        own.push_back(sender.send(row.voice, row.text));
        if (own.back().score <= passScore) {
            fmt::print("  own text refused: {} \"{}\" {}\n", row.file, row.text, own.back().score);
        }
    }
    std::vector<std::function<Answer()>> wrongJobs;
    // One less than the rows, so that k never wraps round to the recording's own: with 5 rows, i =
    // 3 and k = 2 give row 0, and k stops at 4. With no rows this is at most -1 and no job is
    // made.
    const int others = std::min<int>(options.others, std::ssize(rows) - 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int k = 1; k <= others; ++k) {
            const Row& other = rows[(i + k) % rows.size()];
            wrongJobs.emplace_back([&sender, &voice = rows[i].voice, &other] {
                return sender.send(voice, other.text);
            });
        }
    }
    const auto wrong = runAll(wrongJobs, options.jobs);

    std::vector<std::function<Answer()>> classJobs;
    for (int child = 0; child < options.classSize && !rows.empty(); ++child) {
        // Rows are used again if the class is larger: with 12 rows, child 29 gets row 5.
        const Row& row = rows[child % rows.size()];
        classJobs.emplace_back([&sender, &row] { return sender.send(row.voice, row.text); });
    }
    const auto classStart = Clock::now();
    // As many threads as children, so that none waits for another's request to end.
    const auto classAnswers = runAll(classJobs, options.classSize);
    const double classSeconds = std::chrono::duration<double>(Clock::now() - classStart).count();

    std::vector<double> times;
    times.reserve(own.size());
    for (const Answer& answer : own) times.push_back(answer.seconds);
    const auto passes = [](const Answer& answer) { return answer.score > passScore; };
    const auto answered = [](const Answer& answer) { return answer.status == 200; };
    fmt::print("own text passes      {:5.1f} % of {}\n", share(own, passes), own.size());
    fmt::print("another text passes  {:5.1f} % of {}\n", share(wrong, passes), wrong.size());
    fmt::print("seconds a request    median {:.3f}, slowest {:.3f}\n", quantile(times, 0.5),
               quantile(times, 1));
    fmt::print("a class of {} at once: {} answered, all within {:.2f} s\n", classAnswers.size(),
               std::ranges::count_if(classAnswers, answered), classSeconds);
    // Only these two runs decide the exit code; the class shows in its own line above.
    const bool unanswered = std::ranges::count_if(own, answered) != std::ssize(own) ||
                            std::ranges::count_if(wrong, answered) != std::ssize(wrong);
    if (unanswered) fmt::print(stderr, "some requests were not answered with 200\n");
    return unanswered ? 1 : 0;
}

}  // namespace
}  // namespace vovo

int main(int argc, char** argv) try {
    vovo::Options options;
    CLI::App app("Measures the scoring server on a folder of recordings with their texts.");
    app.option_defaults()->always_capture_default();
    app.add_option("folder", options.folder, "Holds prompts.tsv and the recordings it names")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--server", options.server, "A running server; else one is started here");
    app.add_option("--cid", options.CID, "The client identifier that the server expects");
    app.add_option("--others", options.others, "How many other rows' texts each recording gets");
    // The lower limit matters: with no thread, runAll() would return untouched answers.
    app.add_option("--jobs", options.jobs, "Requests at once for the other texts")
        ->check(CLI::Range(1, 64));
    app.add_option("--class", options.classSize, "Children who send at the same moment")
        ->check(CLI::Range(1, 200));
    CLI11_PARSE(app, argc, argv);
    return vovo::measure(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "vovo-measure: %s\n", error.what());
    return 1;
}
