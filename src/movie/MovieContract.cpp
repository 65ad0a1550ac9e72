/*
 * Checks a movie's symbols against what its kind needs, so that the lookups by path in the movie
 * classes find their clips and texts. `checkContract` chooses the check by kind. For movies with a
 * timeline, `checkTimeline` puts its demands through one `Demands` object, which walks the symbol
 * tree by dotted path and remembers the first failure. Only a movie that meets them has its
 * sentence timing read. The result is the same movie with `olderForm` and `timing` filled in, or a
 * failure that says what is needed.
 */
#include "movie/MovieContract.h"

#include <fmt/core.h>

#include <algorithm>

#include "movie/CharacterLibraryMovie.h"
#include "movie/MovieStars.h"

namespace vovo {
namespace {

/// A start on frame 2, and an end after it.
constexpr int fewestFrames = 3;

// Null for a look that is not a clip, so callers must test before they go deeper.
const Symbol* symbolOf(const Placement& placement) {
    const auto* clip = std::get_if<ClipLook>(&placement.look);
    return clip ? clip->symbol : nullptr;
}

bool livesThroughout(const Placement& placement, const Symbol& parent) {
    // One range alone must span the whole length. In a parent of 20 frames, 1 to 20 counts, but 1
    // to 10 with 11 to 20 does not.
    return std::ranges::any_of(placement.frames.ranges, [&](const FrameSet::Range& range) {
        return range.first == 1 && range.last >= parent.frameCount;
    });
}

/// The child that `Clip::find` would come upon first, on any frame.
struct Child {
    const Placement* placement = nullptr;
    // Holds only if each placement on the way down lasts throughout its own parent.
    bool permanent = false;
};

Child childOf(const Symbol& parent, std::string_view name) {
    for (const Placement& placement : parent.placements) {
        // The first placement of that name decides, even if a later one would last longer.
        if (placement.name == name) return {&placement, livesThroughout(placement, parent)};
    }
    for (const Placement& placement : parent.placements) {
        // Only clips without a name are searched as if their children were the parent's own. A
        // named clip has to be part of the path.
        const Symbol* group = placement.name.empty() ? symbolOf(placement) : nullptr;
        if (const Child inner = group ? childOf(*group, name) : Child{}; inner.placement) {
            return {inner.placement, inner.permanent && livesThroughout(placement, parent)};
        }
    }
    return {};
}

Child childAt(const Symbol& parent, std::string_view path) {
    const auto dot = path.find('.');
    // For "caption_mc.text_mc.txt" this finds `caption_mc`, and the rest, "text_mc.txt", is sought
    // inside its symbol. A step that is no clip gives an empty `Child`.
    const Child first = childOf(parent, path.substr(0, dot));
    if (!first.placement || dot == std::string_view::npos) return first;
    const Symbol* clip = symbolOf(*first.placement);
    const Child rest = clip ? childAt(*clip, path.substr(dot + 1)) : Child{};
    return {rest.placement, rest.permanent && first.permanent};
}

/// 0 if the symbol has scenes, but not the lesson's.
int lengthOfLesson(const Symbol& root) {
    if (root.scenes.empty()) return root.frameCount;
    const auto scene = std::ranges::find(root.scenes, lessonScene, &Symbol::Mark::name);
    if (scene == root.scenes.end()) return 0;
    const auto next = std::next(scene);
    // The scene ends where the next begins, or after the root's last frame. If it starts on 41 as
    // the last scene of 100 frames, its length is 101 - 41 = 60.
    return (next == root.scenes.end() ? root.frameCount + 1 : next->frame) - scene->frame;
}

/// Puts demands to a root symbol, and keeps the first that it fails.
class Demands {
public:
    explicit Demands(const Symbol& root) : root(root) {}

    std::optional<Failure> mistake;

    bool has(std::string_view path) const { return childAt(root, path).placement != nullptr; }

    void demand(bool met, std::string_view what) {
        // Later failures often follow from the first, so they do not replace it.
        if (!met && !mistake) mistake = Failure{fmt::format("the movie needs {}", what)};
    }

    const Placement* child(std::string_view path) {
        const Child found = childAt(root, path);
        demand(found.permanent, fmt::format("\"{}\" on all its frames", path));
        // Returned even if it is not permanent; the failure is already noted, and callers test
        // only for null.
        return found.placement;
    }

    void text(std::string_view path) {
        const Placement* found = child(path);
        demand(found && std::holds_alternative<TextLook>(found->look),
               fmt::format("\"{}\" to be a text", path));
    }

    /// Returns its length.
    int clip(std::string_view path, int leastFrames = 1) {
        const Placement* found = child(path);
        const Symbol* symbol = found ? symbolOf(*found) : nullptr;
        demand(symbol && symbol->scenes.empty(),
               fmt::format("\"{}\" to be a clip without scenes", path));
        // A missing clip counts as 0 frames. The demand below then fails too, but the earlier
        // mistake is the one kept.
        const int frames = symbol ? symbol->frameCount : 0;
        demand(frames >= leastFrames, fmt::format("{} frames in \"{}\"", leastFrames, path));
        return frames;
    }

private:
    const Symbol& root;
};

void demandStars(Demands& needs) {
    needs.clip("star_e_mc", MovieStars::countFrame);
    needs.clip("start_txt_move_mc");
    needs.text("start_txt_move_mc.mc.star_txt");
}

void demandCaptionedHolders(Demands& needs, int frames) {
    for (const std::string_view holder : {"movie_mc", "movie_mc2"}) {
        // `movie_mc` is required. `movie_mc2` may be absent, but once it is found on any frame it
        // must meet the same demands.
        if (holder != "movie_mc" && !needs.has(holder)) continue;
        // Holder and lesson must be equally long, since `LessonMovie` sends both to the same frame
        // numbers.
        needs.demand(needs.clip(holder) == frames,
                     fmt::format("\"{}\" to be {} frames long, like itself", holder, frames));
    }
    for (const auto* clip : {"caption_mc", "caption_mc_kor", "caption_mc_chi", "caption_mc_vie",
                             "caption_mc_chi.chi_loader_mc"}) {
        needs.clip(clip);
    }
    for (const auto* text : {"caption_mc.text_mc.txt", "caption_mc_kor.kor_txt",
                             "caption_mc_chi.kor_txt", "caption_mc_vie.vie_txt"}) {
        needs.text(text);
    }
    needs.child("lan_btn_mc");
}

void demandSpeakAlongParts(Demands& needs) {
    for (const auto* clip : {"speak_set_mc", "speak_set_mc.mc", "star_mc", "star_effect_mc"}) {
        needs.clip(clip);
    }
    needs.child("speak_set_mc.mc.speak_box_mc");
    needs.text("speak_set_mc.mc.down_txt");
    needs.text("speak_set_mc.mc.up_txt");
    demandStars(needs);
}

Result<MovieFile> checkTimeline(MovieFile movie, const Symbol& root) {
    Demands needs(root);
    const int frames = lengthOfLesson(root);
    needs.demand(frames >= fewestFrames,
                 fmt::format("{} frames or more in \"{}\"", fewestFrames, lessonScene));

    // `has` records no mistake, so this test cannot fail a movie of the newer form. All the tracks
    // must be there; with one lacking, the movie is judged by its holders and captions instead.
    movie.olderForm = movie.kind == MovieKind::lesson &&
                      std::ranges::all_of(languageTracks, [&](auto at) { return needs.has(at); });
    if (movie.olderForm) {
        for (const std::string_view track : languageTracks) needs.clip(track, fewestFrames);
    } else if (movie.kind == MovieKind::lesson || movie.kind == MovieKind::speakAlong) {
        demandCaptionedHolders(needs, frames);
    } else {
        needs.demand(root.scenes.empty(), "one timeline without scenes");
    }
    if (movie.kind == MovieKind::speakAlong) demandSpeakAlongParts(needs);
    if (movie.kind == MovieKind::phonics) demandStars(needs);
    // Comes before the timing is read, so that the table is given a length that has passed.
    if (needs.mistake) return *needs.mistake;

    auto timing = TimingTable::read(movie.manifest, frames);
    if (!timing) return timing.failure();
    movie.timing = std::move(*timing);
    return movie;
}

Result<MovieFile> checkCharacters(MovieFile movie) {
    for (const std::string& name : CharacterLibraryMovie::symbolNames()) {
        const Symbol* view = movie.library->find(name);
        // Frame 1 is `stillFrame` and frame 2 `speakingFrame`, so every view needs both.
        if (!view || view->frameCount < 2) {
            return Failure{fmt::format("the movie needs a symbol \"{}\" of two frames", name)};
        }
    }
    return movie;
}

}  // namespace

Result<MovieFile> checkContract(MovieFile movie) {
    // These kinds pass without a look at the library.
    if (movie.kind == MovieKind::font || movie.kind == MovieKind::sessionLog) return movie;
    if (movie.kind == MovieKind::characterLibrary) return checkCharacters(std::move(movie));
    const Symbol* root = movie.library->find(movie.manifest.attribute("root").value_or(""));
    if (!root) return Failure{"the movie needs a root symbol"};
    // A word movie needs a root and nothing more, so its timing stays as it came.
    if (movie.kind == MovieKind::word) return movie;
    return checkTimeline(std::move(movie), *root);
}

}  // namespace vovo
