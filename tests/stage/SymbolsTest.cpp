/*
 * Reads symbol descriptions and checks how templates and grids expand and which mistakes are
 * refused with which reason. One mistake fails the whole read, and the reason is found in the
 * result.
 */
#include <fmt/format.h>

#include "StageTest.h"

namespace vovo {
namespace {

using Symbols = StageTest;

TEST_F(Symbols, TemplatesAndGridsFillInTheirParameters) {
    Clip& clip =
        show(R"(<template name="badge" w="100"><rect w="$w/2-8" h="10"/><content/></template>
                         <symbol name="main">
                           <grid count="4" columns="2" x="5" stepX="100" stepY="30">
                             <badge name="b_$i" w="$i*20"><rect name="extra" x="$i"/></badge>
                           </grid>
                         </symbol>)");
    // $i counts from 1, so b_4 is in the second column and row: x = 5 + 100, y = 30. Its w of 80
    // replaces the default 100 and gives the rect 80 / 2 - 8 = 32.
    EXPECT_EQ(clip.child("b_4").position(), (Point{105, 30}));
    EXPECT_EQ(clip.child("b_4").width(), 32);
    EXPECT_EQ(clip.child("b_3.extra").x(), 3);
}

TEST_F(Symbols, AMistakeIsRefusedWithItsReason) {
    std::vector<std::pair<std::string, std::string>> mistakes{
        {"<rect>", "test.xml: malformed XML"},
        {"\n\n<rect wide='3'/>", "test.xml:3: <rect> has no attribute \"wide\""},
        {"<blob/>", "no element of a symbol"},
        {"<rect w='1/0'/>", "cannot have w"},
        {"<rect w='nan'/>", "cannot have w"},
        {"<rect fill='mauve'/>", "cannot have fill"},
        {"<rect frames='2-9'/>", "cannot have frames"},
        {"<rect x='$nothing'/>", "cannot fill in"},
        {"<rect mask='none'/>", "to mask with"},
        {"<rect><key frame='3' x='1'/><key frame='2' x='1'/></rect>", "comes before"},
        {"<clip symbol='nobody'/>", "unknown symbol"},
        {"<sound src='none'/>", "missing file sounds/none.mp3"},
        {"<picture src='test.xml'/>", "not a JPEG or PNG"},
        {"<drawing src='test.xml'/>", "not an SVG"},
        {"</symbol><symbol name='main'>", "a name of its own"},
        {"<clip symbol='main'/>", "contains itself"},
        {"<clip symbol='b'/></symbol><symbol name='b'><clip symbol='main'/>", "contains itself"},
        {"<t/></symbol><template name='t'><t/></template><symbol name='b'>", "contains itself"},
        {"<grid count='999999'><grid count='999999'/></grid>", "too large"},
        {"<grid count='999'><clip symbol='b'/></grid></symbol>"
         "<symbol name='b'><grid count='999'><rect/></grid>",
         "too large"},
    };
    std::string deep;
    // Each pass wraps the text once more, giving 100 clips inside each other.
    for (int i = 0; i < 100; ++i) deep = fmt::format("<clip>{}</clip>", deep);
    mistakes.emplace_back(deep, "nested too deeply");
    for (const auto& [children, reason] : mistakes) {
        const auto library = read("<symbol name='main' frames='3'>" + children + "</symbol>");
        ASSERT_FALSE(library) << children;
        EXPECT_THAT(library.reason(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace vovo
