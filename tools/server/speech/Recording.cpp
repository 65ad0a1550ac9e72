/*
 * Looks up the format and data chunks by name, so that others may stand around them, and turns the
 * samples into floats only once the format has passed its checks.
 */
#include "server/speech/Recording.h"

#include <cstdint>

namespace vovo {
namespace {

constexpr uint32_t lowestRate = 8000;
constexpr uint32_t highestRate = 96000;

// The caller makes sure that offset + size lies within bytes. The last byte counts highest: 44 AC
// gives 0xAC44, or 44100.
uint32_t littleEndian(std::string_view bytes, size_t offset, size_t size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
    return value;
}

std::optional<std::string_view> findChunk(std::string_view chunks, std::string_view name) {
    while (chunks.size() >= 8) {
        const size_t size = littleEndian(chunks, 4, 4);
        // At least 8 bytes are left here, so the subtraction cannot wrap. A chunk that is cut
        // short ends the search.
        if (size > chunks.size() - 8) break;
        if (chunks.starts_with(name)) return chunks.substr(8, size);
        // A chunk of odd size has a pad byte after it, so a size of 5 moves on by 14. The last
        // chunk may lack it, and remove_prefix must not pass the end.
        chunks.remove_prefix(std::min(chunks.size(), 8 + size + size % 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<Recording> readWave(std::string_view file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    const auto format = findChunk(file.substr(12), "fmt ");
    const auto data = findChunk(file.substr(12), "data");
    if (!format || format->size() < 16 || !data) return std::nullopt;

    const uint32_t encoding = littleEndian(*format, 0, 2);
    const uint32_t channels = littleEndian(*format, 2, 2);
    const uint32_t rate = littleEndian(*format, 4, 4);
    const uint32_t bits = littleEndian(*format, 14, 2);
    if (encoding != 1 || channels != 1 || bits != 16 || rate < lowestRate || rate > highestRate) {
        return std::nullopt;
    }

    // An odd last byte is dropped. Dividing by 32768 takes -32768 to -1 and 32767 to just under 1.
    Recording recording{static_cast<int>(rate), std::vector<float>(data->size() / 2)};
    for (size_t i = 0; i < recording.samples.size(); ++i) {
        recording.samples[i] = static_cast<int16_t>(littleEndian(*data, 2 * i, 2)) / 32768.F;
    }
    return recording;
}

}  // namespace vovo
