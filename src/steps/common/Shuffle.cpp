/*
 * Draws without putting back, so no index comes twice, and uses a full draw to shuffle positions.
 */
#include "steps/common/Shuffle.h"

#include <numeric>

namespace vovo {

std::vector<int> drawIndices(int count, int size, Random& random) {
    std::vector<int> pool(size);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> drawn;
    // A count above the size yields just the whole pool, in drawn order.
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto lot = pool.begin() + random.below(static_cast<int>(pool.size()));
        drawn.push_back(*lot);
        pool.erase(lot);
    }
    return drawn;
}

void FshuffleExamBoxPosition(std::span<Node* const> nodes, Random& random) {
    const int count = static_cast<int>(nodes.size());
    std::vector<Point> places;
    for (const int index : drawIndices(count, count, random)) {
        places.push_back(nodes[index]->position());
    }
    // Places are set only after all have been read; otherwise a moved node would pass on its new
    // place.
    for (int i = 0; i < count; ++i) nodes[i]->setPosition(places[i]);
}

}  // namespace vovo
