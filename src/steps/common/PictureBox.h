// The place in a step where a picture, or a word's movie, is shown.
#pragma once

#include "core/MainShell.h"
#include "steps/common/Words.h"

namespace vovo {

/// What it shows stays until the next load has ended. After a failed one it is empty.
class PictureBox {
public:
    using Settled = std::function<void(bool loaded)>;

    /// Whether the shell's loading display counts a word movie's bytes, and covers the step with
    /// them on a tablet.
    enum class MovieProgress { unseen, onLoadingDisplay };

    /// A picture is stretched to `size_mc`, which is a sibling of `holder`.
    PictureBox(MainShell& shell, Clip& holder, const Node& size_mc,
               MovieProgress progress = MovieProgress::unseen)
        : shell(shell), holder(holder), size_mc(size_mc), progress(progress) {}

    /// Each abandons an earlier load.
    void load(const std::string& address, Settled settled);
    void load(const Word& word, Settled settled);
    void cancel();
    bool isLoading() const { return bool(loading); }
    void show(const Picture& picture);
    void clear() { holder.removeChildren(); }
    bool isEmpty() const { return holder.numChildren() == 0; }

private:
    void loadMovie(const std::string& path, Settled settled);

    MainShell& shell;
    Clip& holder;
    const Node& size_mc;
    const MovieProgress progress;
    Handle loading;
    bool showsLoadingDisplay = false;
};

}  // namespace vovo
