// Drawing lots: some items of a list, or new places for its clips.
#pragma once

#include <span>
#include <vector>

#include "platform/Random.h"
#include "stage/Node.h"

namespace vovo {

/// `count` different indices below `size`, in the order drawn.
std::vector<int> drawIndices(int count, int size, Random& random);

/// Deals the nodes' own places out among them, each order as likely. Nothing else changes.
void FshuffleExamBoxPosition(std::span<Node* const> nodes, Random& random);

}  // namespace vovo
