/*
 * Reads the sentence and star rows of a manifest into checked frame numbers, and finds the
 * sentence that belongs to a frame. After a mistake the reader goes on with the lowest frame
 * allowed, so the rows are read to the end, but the first mistake fails the whole table.
 */
#include "movie/TimingTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Text.h"

namespace vovo {
namespace {

/// Reads frame numbers, and keeps the first mistake.
class FrameReader {
public:
    std::optional<Failure> mistake;

    int read(const XmlElement& row, std::string_view key, int least, int most) {
        return check(row, key, row.attribute(key).value_or(""), least, most);
    }

    std::vector<int> readRising(const XmlElement& row, std::string_view key, int least, int most) {
        std::vector<int> frames;
        for (const std::string& text : split(row.attribute(key).value_or(""), " ")) {
            if (text.empty()) continue;
            // Each word sets the least for the next: in a sentence from 10 to 30, "12 20 15" fails
            // at 15, while a repeated 20 would pass.
            least = frames.emplace_back(check(row, key, text, least, most));
        }
        return frames;
    }

private:
    int check(const XmlElement& row, std::string_view key, std::string_view text, int least,
              int most) {
        const auto frame = toInt(text);
        if (frame && least <= *frame && *frame <= most) return *frame;
        if (!mistake) {
            mistake = Failure{fmt::format("movie.xml:{}: {} has \"{}\", not a frame from {} to {}",
                                          row.line, key, text, least, most)};
        }
        return least;
    }
};

}  // namespace

Result<TimingTable> TimingTable::read(const XmlElement& manifest, int frames) {
    TimingTable table;
    FrameReader reader;
    int free = earliestFrame;
    for (const XmlElement* row : manifest.all("sentence")) {
        // With 100 frames, `first` can be 98 at most and `last` 99, which leaves frame 100 free.
        const int first = reader.read(*row, "first", free, frames - 2);
        const int last = reader.read(*row, "last", first + 1, frames - 1);
        table.sentences.push_back({first, last, reader.readRising(*row, "words", first, last)});
        free = last + 1;
    }
    for (const XmlElement* row : manifest.all("star")) {
        table.stars.push_back(reader.read(*row, "frame", earliestFrame, frames - 1));
    }
    if (reader.mistake) return *reader.mistake;
    return table;
}

int TimingTable::sentenceAt(int frame) const {
    // Needs the sentences in order. With starts at 5 and 40, frame 4 gives 0 and frame 40 gives 2;
    // a frame between two sentences gives the earlier one.
    const auto next = std::ranges::upper_bound(sentences, frame, {}, &Sentence::first);
    return static_cast<int>(next - sentences.begin());
}

}  // namespace vovo
