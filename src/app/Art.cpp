#include "app/Art.h"

// The build generates this; calling it is what links the artwork in.
int qInitResources_art();

namespace vovo {

Result<std::shared_ptr<const Library>> readArt() {
    qInitResources_art();
    auto files = readFolder(":/art");
    if (!files) return files.failure();
    return Library::read(std::move(*files));
}

}  // namespace vovo
