/*
 * Checks that files, pictures and movies load completely or fail with a reason, and that a dropped
 * load stays silent. Callbacks arrive while the rig is driven by settle(), wait() or single steps,
 * so expectations come after these. Movies are zipped sets of files signed with the fixture's
 * secret key, and the loader holds the matching public key. Damaged input is mostly made by
 * altering bytes of good files, and a failed load has to leave one diagnostic line that starts
 * with the file's name.
 */
#include <random>

#include "StageTest.h"
#include "container/resource/loadByteResource.h"
#include "movie/Archive.h"
#include "movie/Signature.h"
#include "support/Media.h"

namespace vovo {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Loads : public StageTest {
protected:
    Bytes signedZip(const FileSet& files) const { return *sign(*zipFiles(files), keys.secretKey); }
    FileSet wordWith(const std::string& name, const Bytes& contents) const {
        FileSet files = word;
        files[name] = contents;
        return files;
    }

    // keys has to stay ahead of movies: members are initialised in the order of declaration, and
    // movies takes the public key from it.
    const KeyPair keys = makeKeyPair();
    const MovieLoader movies{stage.load, keys.publicKey};
    const FileSet word{{"movie.xml", R"(<movie kind="word" root="apple"/>)"},
                       {"a.xml", R"(<symbols><symbol name="apple" frames="7"/></symbols>)"}};
};

TEST_F(Loads, OneThatIsDroppedAtAnyPointNeverCallsBack) {
    folder.write("a.txt", "text");
    bool finished = false;
    int steps = 0;
    // Each round starts the load anew, lets it run one step further than the round before, then
    // cancels it. The loop ends with the first round in which the load gets to finish, so each
    // earlier stopping point has been tried; more than 3 rounds prove that there were points in
    // between.
    for (; !finished; ++steps) {
        Handle load = stage.load.text("a.txt", [&](auto) { finished = true; });
        for (int i = 0; i < steps; ++i) rig.workers.runOne() || rig.transport.runOne();
        const bool finishedBefore = finished;
        load.cancel();
        // Work left over from the cancelled load gets a second to show itself by calling back.
        rig.wait(1s);
        ASSERT_EQ(finished, finishedBefore);
    }
    EXPECT_GT(steps, 3);
}

TEST_F(Loads, XmlIsReadInItsEncodingAndByItsNamespaces) {
    Bytes utf16 = "\xFF\xFE";
    for (const char16_t unit : std::u16string(u"<r xmlns:w='urn:w'><w:a>사과</w:a><a>b</a></r>")) {
        // Low byte first, as the mark FF FE announces: 사 is 0xC0AC and is written AC C0.
        utf16 += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    }
    folder.write("a.xml", utf16);
    wiring += stage.load.xml("a.xml", [this](const Result<XmlElement>& root) {
        // Both elements are called a; only the namespace tells them apart, and the lookup without
        // one finds the plain a.
        heard = {root->textOf("a", "urn:w"), root->textOf("a")};
    });
    rig.settle();
    EXPECT_EQ(news(), "사과 b");
}

TEST_F(Loads, AWriteLandsInTheDocumentsFolderAndCannotLeaveIt) {
    const auto lines = diagnosticsOf([this] {
        for (const char* name : {"새 폴더/a.txt", "../b.txt"}) {
            wiring += stage.load.write(std::string(sharedStorage) + name, "text",
                                       [this](auto outcome) { note(outcome ? "ok" : "failed")(); });
        }
        rig.settle();
    });
    EXPECT_EQ(news(), "ok failed");
    EXPECT_EQ(lines.size(), 1);
    // The folder is compared whole, so a b.txt beside documents would show up here.
    EXPECT_EQ(*readFolder(folder.path), (FileSet{{"documents/새 폴더/a.txt", "text"}}));
}

TEST_F(Loads, APictureComesExactlyWithItsTransparencyOrFailsWithOneLine) {
    // Over black, half alpha halves each channel: 0x3D is 61 and gives 30, or 0x1E.
    const Bytes translucent = picturePng("color=c=0x3D9BE9@0.5:s=6x4,format=rgba");
    const Bytes opaque = picturePng("testsrc=s=40x30,format=rgb24");
    folder.write("opaque.png", opaque);
    folder.write("translucent.png", translucent);
    std::map<std::string, Picture> loaded;
    for (const std::string name : {"opaque.png", "translucent.png"}) {
        wiring += stage.load.picture(name, [&loaded, name](Result<Picture> picture) {
            ASSERT_TRUE(ok(picture));
            loaded[name] = *picture;
        });
    }
    rig.settle();
    EXPECT_EQ(loaded["translucent.png"].size(), (PixelSize{6, 4}));
    // Half of the blue over black, as it is drawn.
    EXPECT_EQ(loaded["translucent.png"].rgbAt(5, 3), 0x1E4D74);
    ASSERT_TRUE(ok(loaded["opaque.png"].savePng(folder.path / "again.png")));
    const Picture again = *Picture::decode(*readFile(folder.path / "again.png"));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(again.rgbAt(x, y), loaded["opaque.png"].rgbAt(x, y));
    }

    const auto damaged = [&opaque](std::size_t at) {
        Bytes bytes = opaque;
        bytes[at] ^= 0x20;
        return bytes;
    };
    // Byte 20 is the top byte of the height in a PNG header, so flipping the bit turns 30 rows
    // into 0x2000001E. The last two are a file cut off after 100 bytes and the bare PNG signature.
    for (const Bytes& bad : {damaged(opaque.size() / 2), damaged(20), opaque.substr(0, 100),
                             Bytes("\x89PNG\r\n\x1A\n")}) {
        folder.write("bad.png", bad);
        wiring += stage.load.picture("bad.png",
                                     [](const Result<Picture>& picture) { EXPECT_FALSE(picture); });
        EXPECT_THAT(diagnosticsOf([this] { rig.settle(); }), ElementsAre(StartsWith("bad.png: ")));
    }
}

TEST_F(Loads, TheResourceLoaderHoldsAMovieUntilItIsDestroyed) {
    folder.write("a.movie", *MovieFile::pack(word, keys.secretKey));
    loadByteResource resource(stage, movies);
    std::unique_ptr<Clip> taken;
    wiring += resource.progress.connect([this](auto at) { note(std::to_string(at.percent()))(); });
    wiring += resource.complete.connect([&] {
        heard.push_back(resource.content->symbolName());
        // The clip is made before the loader is destroyed from inside its own complete event, and
        // has to stay usable afterwards.
        taken = resource.eventObj->make(stage, "apple");
        resource.destroy();
    });
    resource.loaderByteLoad("a", MovieKind::word);
    rig.settle();
    EXPECT_EQ(news(), "100 apple");
    EXPECT_EQ(taken->totalFrames(), 7);
}

TEST_F(Loads, ABadMovieIsAFailedLoadWithOneLine) {
    const Bytes zip = *zipFiles(word);
    const auto changed = [](Bytes bytes, std::size_t at, const Bytes& with) {
        return bytes.replace(at, with.size(), with);
    };
    const auto signedBytes = [this](const Bytes& bytes) { return *sign(bytes, keys.secretKey); };
    // Nothing links b to the root apple, so these cases also show that symbols outside the root's
    // reach are checked at load time.
    const auto with = [this](const std::string& child, const std::string& name, const Bytes& file) {
        FileSet files =
            wordWith("b.xml", "<symbols><symbol name='b'>" + child + "</symbol></symbols>");
        files[name] = file;
        return signedZip(files);
    };
    ASSERT_TRUE(ok(rig.renderer.snapshot({9000, 1}).savePng(folder.path / "wide.png")));
    // The central directory entry of a zip file starts with PK 1 2 and holds the unpacked size at
    // offset 24, as four bytes with the lowest first. FF FF FF 7F thus claims 2147483647 bytes,
    // while 01 alters just the lowest byte.
    const std::size_t sizeOfFirstFile = zip.find("PK\1\2") + 24;

    // A case has to get past the checks that come before the one it is meant for: faults inside
    // the archive are made before signing, or the signature would be refused first. A font is a
    // known kind, but the load asks for a word.
    const std::vector<std::pair<Bytes, std::string>> bad{
        {"", "not signed"},
        {zip, "not signed"},
        {*sign(zip, makeKeyPair().secretKey), "signature is wrong"},
        {changed(signedZip(word), 50, "?"), "signature is wrong"},
        {signedBytes(zip.substr(0, zip.size() / 2)), "archive is broken"},
        {signedBytes(changed(zip, 50, "???")), "damaged in the archive"},
        {signedBytes(changed(zip, sizeOfFirstFile, "\xFF\xFF\xFF\x7F")), "unpacks to too much"},
        {signedBytes(changed(zip, sizeOfFirstFile, "\x01")), "damaged in the archive"},
        {signedZip({{"a.txt", "a"}}), "movie.xml is missing"},
        {signedZip(wordWith("movie.xml", "<movie")), "malformed XML"},
        {signedZip(wordWith("movie.xml", "<movie kind='code'/>")), "no known kind"},
        {signedZip(wordWith("movie.xml", "<movie kind='font'/>")), "does not belong here"},
        {signedZip(wordWith("a.xml", "<symbols/>")), "root symbol"},
        {with("<picture src='p'/>", "p", *readFile(folder.path / "wide.png")), "too large"},
        {with("<picture src='p'/>", "p", picturePng("testsrc=s=40x30").substr(0, 200)), "damaged"},
        {with("<sound src='s'/>", "sounds/s.mp3", "noise"), "not a sound file"},
        {with("<sound src='s'/>", "sounds/s.mp3", toneMp3(2).substr(0, 9000)), "cut short"},
    };
    for (const auto& [file, reason] : bad) {
        folder.write("a.movie", file);
        loadByteResource resource(stage, movies);
        wiring += resource.complete.connect(note("complete"));
        wiring += resource.ioError.connect([this](auto) { note("failed")(); });
        resource.loaderByteLoad("a", MovieKind::word);
        EXPECT_THAT(diagnosticsOf([this] { rig.settle(); }),
                    ElementsAre(AllOf(StartsWith("a.movie: "), HasSubstr(reason))));
        EXPECT_EQ(news(), "failed");
    }
}

// Damage anywhere in any of a movie's files: the reader refuses it with a reason, or the movie
// plays and draws as far as it goes.
TEST_F(Loads, ADamagedMovieIsRefusedOrPlaysButNeverHurts) {
    const FileSet movie{
        {"movie.xml", R"(<movie kind="intro" root="main"><font name="f" src="f.ttf"/></movie>)"},
        {"a.xml", R"(<symbols>
           <template name="t" w="10"><rect w="$w" h="5" fill="coral"/><content/></template>
           <symbol name="b" frames="4" stop="1,3"><label name="l" frame="2"/>
             <drawing src="d.svg" w="20" color="sun" frames="2-3">
               <key frame="2" x="1"/><key frame="3" x="9" ease="back"/>
             </drawing>
             <picture src="p.png" w="30"/>
             <text w="100" wrap="true" size="20">Apple 사과 苹(píng)果(guǒ) táo</text>
             <sound src="s" frame="2"/>
           </symbol>
           <symbol name="main" frames="5">
             <grid count="3" columns="2" stepX="10"><t name="x_$i" w="$i*5"><clip symbol="b"/></t></grid>
             <clip name="c" length="3"><rect name="m" w="5" h="5"/><circle r="3" mask="m"/></clip>
           </symbol>
         </symbols>)"},
        {"d.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
                       <circle cx="5" cy="5" r="4" fill="currentColor"/></svg>)"},
        {"p.png", picturePng("testsrc=s=40x30")},
        {"sounds/s.mp3", toneMp3(0.3)},
        {"f.ttf", "not a font, which only the shell would notice"},
    };
    ASSERT_TRUE(ok(MovieFile::read(movie)));
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 120; ++round) {
        FileSet damaged = movie;
        Bytes& file = std::next(damaged.begin(), random() % damaged.size())->second;
        const std::size_t at = random() % file.size();
        // In turn a byte is overwritten, the file is cut short, or up to 40 bytes of its own are
        // repeated inside it. Each round starts from a fresh copy without empty files, so
        // file.size() is never zero as a divisor.
        switch (round % 3) {
            case 0: file[at] = static_cast<char>(random()); break;
            case 1: file.resize(at); break;
            default: file.insert(at, file.substr(random() % file.size(), 40)); break;
        }
        const auto read = MovieFile::read(damaged);
        if (!read) {
            EXPECT_FALSE(read.reason().empty());
            ++refused;
            continue;
        }
        // Nothing is compared here: it is enough that playing past main's 5 frames and drawing
        // come through. Removing the clip leaves the stage empty for the next round.
        Clip& shown = stage.root().add(read->makeRoot(stage));
        rig.tick(9);
        rig.renderer.snapshot({320, 200});
        shown.remove();
    }
    // Both outcomes must be common among the 120 rounds, or one of the two paths would go nearly
    // untested.
    EXPECT_GT(refused, 20);
    EXPECT_LT(refused, 100);
}

}  // namespace
}  // namespace vovo
