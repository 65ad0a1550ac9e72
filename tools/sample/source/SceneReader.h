// Reads scenes, with the actors and backdrops that the course's scenery.xml declares.
#pragma once

#include <map>

#include "sample/source/Element.h"
#include "sample/source/PictureIndex.h"
#include "sample/source/Scene.h"

namespace vovo::sample {

class SceneReader {
public:
    explicit SceneReader(const Folders& folders);

    // `words` are those of the line, which its figures may wait for.
    Scene scene(const Element& element, const Backdrop& usualBackdrop = {},
                const std::vector<std::string>& words = {}) const;
    Backdrop backdrop(const Element& element, const Backdrop& usual = {}) const;
    std::filesystem::path picture(const Element& user, const std::string& name) const;

    const PictureIndex& pictures() const { return index; }

private:
    Figure figure(const Element& element, const std::vector<std::string>& words) const;

    PictureIndex index;
    std::map<std::string, std::string> actorColors;
    std::map<std::string, Backdrop> backdrops;
};

}  // namespace vovo::sample
