// Turns a library's XML files into its symbols.
#pragma once

#include <deque>
#include <map>

#include "stage/Attributes.h"
#include "stage/Library.h"

namespace vovo {

// Reads into a library that it holds by reference, so the library has to outlive it. The private
// methods hand one another an element, the Scope in which its words are read and, where children
// are written, a Target. The maps, the counters and the mistake are state that they share for as
// long as the reader lives.
class SymbolReader {
public:
    explicit SymbolReader(Library& library) : library(library) {}

    /// Stops at the first mistake, and names its file and line.
    Result<> readAll();

private:
    // Both members are borrowed: the element and the characters of the name have to outlive a
    // Source that is kept in `declared` or `templates`.
    struct Source {
        const XmlElement* element;
        std::string_view file;
    };

    /// What the words of an element mean at the place where it is written.
    struct Scope {
        std::string_view file;
        Parameters parameters{};
        /// The use of the template that is being filled in, for its <content/>.
        const XmlElement* use = nullptr;
        // Points to another scope instead of copying it, so that one has to stay alive while this
        // one is in use.
        const Scope* useScope = nullptr;
    };

    /// Where children are being written to.
    struct Target {
        Symbol& symbol;
        FrameSet::Range frames;
        Point offset{};
    };

    struct Extent {
        std::size_t nodes = 0;
        int depth = 0;
    };

    Attributes attributesOf(const XmlElement& element, const Scope& scope);
    void declare(const Source& source);
    void define(Symbol& symbol, const Source& source);
    void readTimeline(Symbol& symbol, const XmlElement& element, Attributes& attributes,
                      std::string_view lengthKey, const Scope& scope);
    void readChildren(const XmlElement& parent, const Scope& scope, const Target& target);
    void readChild(const XmlElement& element, const Scope& scope, const Target& target);
    // The scope comes by value here, so changes that the grid makes to it stay out of the
    // caller's.
    void readGrid(const XmlElement& grid, Attributes& attributes, Scope scope,
                  const Target& target);
    SoundCue readSound(Attributes& attributes, const Target& target);
    Placement readPlacement(const XmlElement& element, Attributes& attributes, const Scope& scope,
                            const Target& target);
    std::vector<Track> readKeys(const XmlElement& parent, const Scope& scope, const Target& target);
    Placement::Look readLook(const XmlElement& element, Attributes& attributes, const Scope& scope,
                             const Symbol& parent);
    ClipLook readClip(const XmlElement& element, Attributes& attributes, const Scope& scope,
                      const Symbol& parent);
    void fillTemplate(Symbol& symbol, const Source& source, const XmlElement& use,
                      Attributes& attributes, const Scope& scope);
    DrawingLook readDrawing(Attributes& attributes);
    PictureLook readPicture(Attributes& attributes);
    std::string_view contentsOf(const std::string& file, Attributes& attributes);
    Extent measure(const Symbol& symbol, int depth);

    Library& library;
    // A deque leaves its elements where they are when it grows at an end, so pointers to them stay
    // good. A vector would move them.
    std::deque<XmlElement> documents;
    std::vector<std::pair<Symbol*, Source>> declared;
    // With std::less<> a name can be looked up as a string_view, without making a string.
    std::map<std::string, Source, std::less<>> templates;
    std::map<std::string, std::shared_ptr<const Svg>> drawings;
    std::map<std::string, Picture> pictures;
    // An entry without an extent differs from no entry at all, so both states can be told apart.
    std::map<const Symbol*, std::optional<Extent>> extents;
    std::size_t elementsRead = 0;
    std::int64_t pixelsRead = 0;
    int nesting = 0;
    std::optional<Failure> mistake;
};

}  // namespace vovo
