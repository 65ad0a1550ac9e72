/*
 * Turns a scene's labels into frame numbers, looking them up in the shell's artwork under the
 * scene's text, such as "06_Phonics".
 */
#include "core/Scene.h"

#include <fmt/core.h>

#include "stage/Clip.h"

namespace vovo {

SceneFrames framesOf(const Clip& shell, Scene scene) {
    SceneFrames frames{.title = shell.labelledFrame(toString(scene), "title"),
                       .main = frameOf(shell, scene, "main"),
                       .end = frameOf(shell, scene, "end")};
    // Without a "keys" label the remote takes over at the main frame: with "main" at 5, `keys` is
    // 5 too.
    frames.keys = shell.labelledFrame(toString(scene), "keys").value_or(frames.main);
    return frames;
}

int frameOf(const Clip& shell, Scene scene, std::string_view label) {
    const auto frame = shell.labelledFrame(toString(scene), label);
    if (!frame) {
        throw ArtError(fmt::format("{}: the scene {} has no label \"{}\"", shell.symbolName(),
                                   toString(scene), label));
    }
    return *frame;
}

}  // namespace vovo
