/*
 * Writes small SVG sources into a scratch folder, bakes them into a library on disk, loads that
 * library back and compares its sprites, pages and texels with what the sources ask for. The
 * fixture's three folders hold the sources, the painter's cache and the output. They last for one
 * test, so a second bake() in the same test meets the cache and pages of the first. Texels are
 * read from the page files themselves. Tests that expect faults call bakeClasses directly, because
 * bake() expects none. The packing test at the end uses no folders at all.
 */
#include "bake/library_writer.h"

#include <gmock/gmock.h>

#include "bake/packing.h"
#include "bake/sources.h"
#include "platform/library_index.h"
#include "platform/page_file.h"
#include "platform/texel_blocks.h"
#include "support/scratch_folder.h"
#include "svg.h"

namespace vw::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every class that the build knows, all blank until a test writes one.
class LibraryWriterTest : public testing::Test {
protected:
    LibraryWriterTest() {
        fs::create_directory(sources / "group");
        // The names come from the build's own list, so a test has to write just the classes it is
        // about. The group folder is made first, as these files go into it.
        for (const std::string_view name : clipClasses) write(name, "", "");
    }

    // Writing a name again replaces the blank source or an earlier one, which lets a test bake,
    // edit and bake again.
    void write(std::string_view name, const std::string& rootAttributes, const std::string& body) const {
        sources.write("group/" + std::string{name} + ".svg", svg(rootAttributes, body));
    }

    // Paints, writes and then reads back from disk, so the tests see what a loader gets and not
    // what the writer had in memory.
    Library bake() const {
        Painter painter{cache.path()};
        Faults faults;
        writeLibrary(bakeClasses(sources.path(), findClasses(sources.path()), painter, faults), out.path());
        // Pruning comes after the classes are painted. The test of an edit counts on it: the
        // number of cache files must stay the same from one bake to the next.
        painter.pruneCache();
        EXPECT_THAT(faults, testing::IsEmpty());
        return loadLibrary(out.path());
    }

    /// Red, green, blue and alpha in the page file, this many texels from a sprite's top left corner.
    std::vector<int> texel(const Library& library, int index, Point offset) const {
        // The at() calls throw on a bad index, which ends the test with a failure instead of a
        // read past the end.
        const Sprite& sprite = library.sprites.at(index);
        const Page& page = library.pages.at(sprite.page);
        // Sprite positions count from the page's corner, so the offset may be negative: {-2, -2}
        // reads the border outside the sprite's own rectangle.
        const Point at = Point{sprite.texels.x, sprite.texels.y} + offset;
        const std::vector<Pixel> texels = largestLevel(page);
        const Pixel found = texels.at(static_cast<std::size_t>(at.y * page.width + at.x));
        return {found.red, found.green, found.blue, found.alpha};
    }

    /// The page's texels as the renderer shows them where no mipmap is used, each colour held to its alpha as
    /// the shader holds it.
    std::vector<Pixel> largestLevel(const Page& page) const {
        std::vector<Pixel> texels(static_cast<std::size_t>(page.width * page.height));
        PageReader reader(out / page.file, page.width);
        // Whole texels are stored as they are, in one run, so they need neither decoding nor the
        // limit to alpha below.
        if (page.format == PageFormat::texels) {
            reader.read(texels);
            return texels;
        }
        std::vector<std::byte> blocks;
        for (int top = 0; top < page.height; top += bandRowsOf(page)) {
            // The file holds the page in bands, and each band holds a part for each mipmap level.
            // The reader moves forward through the file, so the smaller levels have to be read as
            // well, although just level 0 is decoded. Skipping their read would make the next band
            // start at the wrong bytes.
            for (const BandLevel& part : bandLevels(page, top)) {
                blocks.resize(blockBytes(part.width, part.rows));
                reader.readBlocks(blocks);
                if (part.level == 0) {
                    decodeBlocks(blocks, page.width,
                                 std::span(texels).subspan(static_cast<std::size_t>(top * page.width),
                                                           static_cast<std::size_t>(part.rows * page.width)));
                }
            }
        }
        // Colours are premultiplied, so none may exceed its alpha, but a decoded block can stray
        // from that. A red of 160 with an alpha of 153, for example, becomes 153.
        for (Pixel& texel : texels) {
            for (std::uint8_t* channel : {&texel.red, &texel.green, &texel.blue})
                *channel = std::min(*channel, texel.alpha);
        }
        return texels;
    }

    ScratchFolder sources;
    ScratchFolder cache;
    ScratchFolder out;
};

// A rectangle over the whole 20 by 20 view that svg() sets up. With no attributes it is black, the
// default fill of SVG.
std::string cover(const std::string& attributes) {
    return R"(<rect x="-10" y="-10" width="20" height="20" )" + attributes + "/>";
}

// Looks at the layer's first pose only, which is enough where a layer keeps one picture on all its
// frames.
int spriteOf(const ClipClass& clip, int layer = 0) {
    return clip.layers.at(layer).poses.at(0).sprite;
}

// Maps each file name to its time of writing, so that two snapshots show a rewritten file even if
// its bytes came out the same.
std::map<std::string, fs::file_time_type> filesIn(const ScratchFolder& folder) {
    std::map<std::string, fs::file_time_type> files;
    for (const auto& entry : fs::directory_iterator{folder.path()})
        files[entry.path().filename()] = entry.last_write_time();
    return files;
}

// A page that borrows from another sheet gets a copy, so that showing it loads no page of the lender's,
// unless it says that it is only drawn beside the lender. Single pages share their copies.
TEST_F(LibraryWriterTest, ABorrowedFrameLiesAmongTheLayersOnAPageThatTheBorrowerLoads) {
    write("bonus_planet", R"(clip:frames="2")",
          cover(R"(clip:on="1" fill="red")") +
              cover(R"(clip:on="2" clip:keys="1: x 0; 2: x 3" fill="blue")"));
    const std::string loan = R"(<clip:picture of="bonus_planet" frame="2" at="5 7" scale="2" clip:on="1"/>)";
    // The loan stands between two covers, so it must come out as layer 1 of three to be drawn in
    // the right order.
    write("stage_guide_stats", R"(clip:frames="2" clip:sheet="own")",
          cover("") + loan + cover(R"(fill="white")"));
    write("stage_guide_purify", R"(clip:sheet="own")", loan);
    write("stage_guide_trader", R"(clip:sheet="own" clip:loans="lender")", loan);
    const Library library = bake();

    const ClipClass& page = library["stage_guide_stats"];
    ASSERT_EQ(page.layers.size(), 3);
    EXPECT_THAT(page.layers[1].shownOn, ElementsAre(true, false));
    // Frame 2 of the lender moves its picture by x 3, and the loan then scales by 2 and moves by
    // 5, 7. So {1, 1} goes to {4, 1}, then {8, 2}, then {13, 9}.
    EXPECT_EQ(page.layers[1].poses.at(0).matrix.apply({1, 1}), (Point{13, 9}));
    // Layer 1 of the lender is the blue cover, the one shown on its frame 2.
    const int lent = spriteOf(library["bonus_planet"], 1);
    const int copied = spriteOf(page, 1);
    const Sprite& copy = library.sprites.at(copied);
    EXPECT_EQ(library.pages.at(copy.page).sheet, "own");
    EXPECT_NE(copy.page, library.sprites.at(lent).page);
    EXPECT_EQ(texel(library, copied, {4, 4}), texel(library, lent, {4, 4}));

    // Same page and same rectangle: the second borrower got no copy of its own.
    const Sprite& shared = library.sprites.at(spriteOf(library["stage_guide_purify"]));
    EXPECT_EQ(shared.page, copy.page);
    EXPECT_EQ(shared.texels, copy.texels);
    // With the loan marked as the lender's, the sprite still points at the lender's page and no
    // copy is used.
    const Sprite& kept = library.sprites.at(spriteOf(library["stage_guide_trader"]));
    EXPECT_EQ(kept.page, library.sprites.at(lent).page);
    EXPECT_EQ(kept.texels, library.sprites.at(lent).texels);
}

TEST_F(LibraryWriterTest, APictureOnSeveralSheetsIsStoredOnEachInARingOfCopies) {
    write("bonus_planet", R"(clip:sheet="common battle pause")", cover(R"(fill="red")"));
    write("bonus_skull", R"(clip:sheet="pause")", cover(R"(fill="red")"));
    const Library library = bake();

    std::vector<std::string> sheets;
    const int first = spriteOf(library["bonus_planet"]);
    int sprite = first;
    // Each sprite names the next copy of the same picture, and the last one names the first again.
    // The limit of 4 ends the walk if the chain never comes back to its start, and the list of
    // sheets then fails to match.
    do {
        const Sprite& each = library.sprites.at(sprite);
        sheets.push_back(library.pages.at(each.page).sheet);
        EXPECT_EQ(texel(library, sprite, {4, 4}), texel(library, first, {4, 4}));
        sprite = each.copy;
    } while (sprite != first && sheets.size() < 4);
    EXPECT_THAT(sheets, ElementsAre("common", "battle", "pause"));
    // Equal pictures on a sheet are still stored once.
    EXPECT_EQ(library.sprites.at(spriteOf(library["bonus_skull"])).texels,
              library.sprites.at(library.sprites.at(library.sprites.at(first).copy).copy).texels);
    // A picture that lies on one sheet has no ring, which is marked by -1 and not by a link to
    // itself.
    EXPECT_EQ(library.sprites.at(spriteOf(library["bonus_skull"])).copy, -1);

    // Both sources are now at fault: the first lists its own pages together with a shared sheet,
    // the second asks for a window while it lies on a shared sheet. bakeClasses is given these two
    // classes alone and gathers both faults in one run instead of stopping at the first.
    write("bonus_planet", R"(clip:sheet="battle own")", "");
    write("bonus_skull", R"(clip:sheet="battle" clip:texels="window")", "");
    Painter painter{cache.path()};
    Faults faults;
    bakeClasses(sources.path(),
                {{"bonus_planet", "group", sources / "group/bonus_planet.svg"},
                 {"bonus_skull", "group", sources / "group/bonus_skull.svg"}},
                painter, faults);
    EXPECT_THAT(faults, ElementsAre(HasSubstr("own among others"), HasSubstr("needs pages of its own")));
}

TEST_F(LibraryWriterTest, ALoanThatCannotBeMetIsAFault) {
    // The third case names the page itself as lender. A lender that borrows is refused, so loans
    // never form a chain or a circle.
    for (const auto& [attributes, reason] : {std::pair{R"(of="nothing")", "nothing is missing"},
                                             {R"(of="base" frame="2")", "base has no frame 2"},
                                             {R"(of="page")", "page borrows pictures itself"}}) {
        write("page", "", std::string{"<clip:picture "} + attributes + "/>");
        Painter painter{cache.path()};
        Faults faults;
        bakeClasses(sources.path(), {{"page", "group", sources / "group/page.svg"}}, painter, faults);
        EXPECT_THAT(faults, ElementsAre(HasSubstr(std::string{"page.svg:2: "} + reason)));
    }
}

TEST_F(LibraryWriterTest, TheGameLoadsWhatWasBaked) {
    write("blackBG", "", cover(R"(fill="red" opacity=".6")"));
    write("stage_num", R"(clip:frames="2")", R"(
        <circle r="5" fill="lime"/>
        <clip:child name="gauge" at="3 4" clip:keys="1: y 0; 2: y 5">
            <clip:child viewBox="0 0 2 2"><rect width="2" height="2" fill="blue"/></clip:child>
        </clip:child>
        <clip:text name="caption" face="Hobo" size="30" box="1 2 3 4" color="#f80" clip:on="2"/>)");
    const Library library = bake();

    const int plate = spriteOf(library["blackBG"]);
    EXPECT_EQ(library.sprites[plate].area, (Rect{-10, -10, 20, 20}));
    // An opacity of .6 gives an alpha of 0.6 * 255 = 153, and full red multiplied by it is 153
    // too. The texel lies two steps outside the sprite's corner, so it also shows that the edge
    // was carried outwards.
    EXPECT_THAT(texel(library, plate, {-2, -2}), ElementsAre(153, 0, 0, 153))
        << "premultiplied, edges extruded";
    EXPECT_FALSE(library.sprites[plate].opaque);

    const ClipClass& banner = library["stage_num"];
    const HitShape& disc = library.hitShapes.at(banner.frames[1].hitShape);
    // The circle has a radius of 5. The point {4.5, 4.5} is about 6.4 from the centre, inside the
    // circle's bounding square but outside the circle, so a plain box would fail here.
    EXPECT_TRUE(disc.contains({4, 0}));
    EXPECT_FALSE(disc.contains({4.5, 4.5}));

    const ChildSlot& gauge = banner.children.at(0);
    // The slot's place and its key add up: {3, 4} from at, plus y 5 on frame 2, takes the origin
    // to {3, 9}.
    EXPECT_EQ(gauge.poses.at(1).matrix.apply({}), (Point{3, 9}));
    // Children written inside a source become classes of the library too, reached by index: the
    // gauge first, then the unnamed child within it.
    const ClipClass& inner = library.classes.at(library.classes.at(gauge.clipClass).children.at(0).clipClass);
    EXPECT_THAT(texel(library, spriteOf(inner), {1, 1}), ElementsAre(0, 0, 255, 255));

    const ChildSlot& caption = banner.children.at(1);
    // The short form #f80 doubles each digit, which gives ff8800.
    EXPECT_EQ(caption.text.value().color, 0xff8800u);
    EXPECT_THAT(caption.shownOn, ElementsAre(false, true));

    for (const Font& font : {library.basic, library.hobo}) {
        EXPECT_TRUE(std::ranges::is_sorted(font.glyphs, {}, &Glyph::code));
        const Sprite& letter = library.sprites.at(std::ranges::find(font.glyphs, U'I', &Glyph::code)->sprite);
        const Point middle{std::floor(letter.texels.width / 2), std::floor(letter.texels.height / 2)};
        EXPECT_THAT(texel(library, static_cast<int>(&letter - library.sprites.data()), middle),
                    ElementsAre(255, 255, 255, 255));
        // Letters stand on a baseline at y 0 and y grows downwards, so a capital reaches from
        // -capHeight to 0 and its centre lies at half of that.
        EXPECT_NEAR(letter.area.centre().y, -font.capHeight / 2, 0.02);
    }
}

// A large picture is drawn in pieces: what the filter reads of a piece is opaque throughout or partly clear,
// and what no piece covers is clear, in blocks as in whole texels. A class may keep its pictures in whole
// texels, on a page of its own or beside its sheet's, or in blocks on pages of its own, held in a window.
TEST_F(LibraryWriterTest, ALargePictureLeavesOutItsClearPartsAndMarksItsOpaqueOnes) {
    // An opaque rectangle at the top left and a half clear circle at the bottom right leave the
    // other two corners empty, so one picture has opaque, partly clear and clear parts.
    const std::string paint = R"(<rect x="-10" y="-10" width="12" height="10" fill="#4060a0"/>
        <circle cx="6" cy="6" r="3" fill="#ffd040" fill-opacity=".5"/>)";
    write("enemy_15", R"(clip:resolution="12" clip:bleed="0")", paint);
    write("cosmic", R"(clip:resolution="12" clip:bleed="0" clip:texels="whole")", paint);
    const auto large = [&](std::string_view name, const std::string& attributes) {
        // This does not use svg(), since it needs a larger view. The scale of 16 turns the 19
        // units that the paint spans into 304 of the view's 320 pixels across.
        sources.write(
            "group/" + std::string{name} + ".svg",
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:clip="urn:voidwake:clip" viewBox="-160 -240 320 480"
                  clip:resolution=".6" clip:bleed="0" clip:sheet="own" )svg" +
                attributes + R"svg(><g transform="scale(16)">)svg" + paint + "</g></svg>");
    };
    large("blackBG", R"(clip:texels="whole")");
    large("openingBG", R"(clip:texels="window")");
    large("bg_whiteStar", "");
    const Library library = bake();

    for (const auto& [name, format] : {std::pair{ClipName{"enemy_15"}, PageFormat::blocks},
                                       std::pair{ClipName{"cosmic"}, PageFormat::texels},
                                       std::pair{ClipName{"blackBG"}, PageFormat::texels},
                                       std::pair{ClipName{"openingBG"}, PageFormat::blocks},
                                       std::pair{ClipName{"bg_whiteStar"}, PageFormat::blocks}}) {
        SCOPED_TRACE(name.text());
        const Sprite& sprite = library.sprites.at(spriteOf(library[name]));
        const Page& page = library.pages.at(sprite.page);
        EXPECT_EQ(page.format, format);
        EXPECT_EQ(page.windowed, name == ClipName{"openingBG"});
        if (page.windowed) {
            EXPECT_EQ(page.mipmapLevels, 1);
        }
        // The two classes that name no sheet are expected on the battle sheet, and the others
        // asked for pages of their own.
        EXPECT_EQ(page.sheet, name == ClipName{"enemy_15"} || name == ClipName{"cosmic"} ? "battle" : "own");
        ASSERT_THAT(sprite.pieces, testing::Not(testing::IsEmpty()));
        const std::vector<Pixel> texels = largestLevel(page);
        double drawn = 0;
        int opaque = 0;
        for (int y = 0; y < sprite.texels.height; ++y) {
            for (int x = 0; x < sprite.texels.width; ++x) {
                // Testing the middle of the texel keeps a point off the line where two pieces
                // meet. Pieces are measured from the sprite's corner, while the lookup below adds
                // the sprite's place on its page.
                const Point at{x + 0.5, y + 0.5};
                const auto piece = std::ranges::find_if(
                    sprite.pieces, [&](const Piece& each) { return each.texels.contains(at); });
                const int alpha = texels
                                      .at(static_cast<std::size_t>((sprite.texels.y + y) * page.width +
                                                                   sprite.texels.x + x))
                                      .alpha;
                // A piece that is not marked opaque promises nothing about its texels, so it is
                // not checked here.
                if (piece == sprite.pieces.end()) {
                    ASSERT_EQ(alpha, 0) << "at " << x << ", " << y;
                } else if (piece->opaque) {
                    ASSERT_EQ(alpha, 255) << "at " << x << ", " << y;
                }
            }
        }
        for (const Piece& piece : sprite.pieces) {
            drawn += piece.texels.width * piece.texels.height;
            opaque += piece.opaque;
        }
        // The paint spans 19 by 19 units, 361 in all, while the rectangle takes 120 and the box
        // around the circle 36, together about 43 percent. The limit of 80 leaves room for margins
        // around the pieces, yet fails if the whole picture is drawn.
        EXPECT_LT(drawn, 0.8 * sprite.texels.width * sprite.texels.height);
        // Without one opaque piece the check for an alpha of 255 would pass without testing
        // anything.
        EXPECT_GT(opaque, 0);
    }
}

// Whole texels are for soft pictures drawn larger than their texels: one level, on every sheet that holds
// them, even beside the letters' four. A picture in both forms has them beside its blocks on each sheet.
TEST_F(LibraryWriterTest, WholeTexelsKeepOneMipmapLevelOnEverySheet) {
    write("cosmic", R"(clip:sheet="common battle" clip:texels="whole")", cover(R"(fill="red")"));
    write("bonus_planet", R"(clip:sheet="common battle")", cover(R"(fill="blue")"));
    write("effect_06", R"(clip:sheet="common battle" clip:texels="both")", cover(R"(fill="lime")"));
    const Library library = bake();

    const auto copiesOf = [&](ClipName name) {
        std::vector<std::tuple<std::string, PageFormat, int>> pages;
        const int first = spriteOf(library[name]);
        // The walk starts where it must end, so the empty list is what lets the first round
        // through.
        for (int sprite = first; pages.empty() || sprite != first; sprite = library.sprites.at(sprite).copy) {
            const Page& page = library.pages.at(library.sprites.at(sprite).page);
            pages.emplace_back(page.sheet, page.format, page.mipmapLevels);
        }
        return pages;
    };
    EXPECT_THAT(copiesOf("cosmic"), ElementsAre(std::tuple{"common", PageFormat::texels, 1},
                                                std::tuple{"battle", PageFormat::texels, 1}));
    EXPECT_THAT(copiesOf("bonus_planet"), ElementsAre(std::tuple{"common", PageFormat::blocks, 4},
                                                      std::tuple{"battle", PageFormat::blocks, 2}));
    // Blocks come before whole texels on each sheet, so the ring starts at the copy in blocks.
    EXPECT_THAT(copiesOf("effect_06"), ElementsAre(std::tuple{"common", PageFormat::blocks, 4},
                                                   std::tuple{"common", PageFormat::texels, 1},
                                                   std::tuple{"battle", PageFormat::blocks, 2},
                                                   std::tuple{"battle", PageFormat::texels, 1}));
}

TEST_F(LibraryWriterTest, AnEditRewritesOnlyWhatItTouches) {
    // Both parts are in one file at the top of the sources. An edit of the second part therefore
    // touches the file that the first part comes from as well.
    const auto writeParts = [&](const std::string& second) {
        sources.write("_parts.svg", svg("", cover(R"(id="first" fill="red")") +
                                                cover("id='second' fill='" + second + "'")));
    };
    write("openingBG", R"(clip:sheet="own" clip:frames="2" clip:resolution="0.1" clip:bleed="200")",
          R"svg(<use href="#first" transform="scale(20)" clip:on="1"/>
                <use href="#second" transform="scale(20)" clip:on="2"/>)svg");
    writeParts("blue");
    bake();
    const auto pagesBefore = filesIn(out);
    const auto cacheBefore = filesIn(cache);

    writeParts("lime");
    const Library library = bake();
    // Lists files that are new or have a new time. Equal counts before and after mean that a file
    // which came under a new name has replaced an old one.
    const auto changed = [](const auto& before, const auto& after) {
        EXPECT_EQ(before.size(), after.size()) << "stale files are removed";
        std::vector<std::string> names;
        for (const auto& file : after) {
            if (std::ranges::count(before, file) == 0) names.push_back(file.first);
        }
        return names;
    };
    const int edited = spriteOf(library["openingBG"], 1);
    EXPECT_THAT(texel(library, edited, {9, 9}), ElementsAre(0, 255, 0, 255));
    // The index changes with any page, but the page with the red frame must keep its name and its
    // time.
    EXPECT_THAT(
        changed(pagesBefore, filesIn(out)),
        testing::UnorderedElementsAre(libraryIndexFile, library.pages[library.sprites[edited].page].file));
    // One picture was painted anew. The red one was taken from the cache, although its source file
    // had changed.
    EXPECT_EQ(changed(cacheBefore, filesIn(cache)).size(), 1u);
}

TEST_F(LibraryWriterTest, TheGameRefusesAnIndexThatItCannotTrust) {
    const auto load = [&] { loadLibrary(out.path()); };
    // Nothing has been baked yet, so the output folder has no index to open.
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));

    Library library = bake();
    std::string flipped = encodeIndex(library);
    // One changed bit in the middle is enough for a refusal.
    flipped[flipped.size() / 2] ^= 1;
    const std::string cut = encodeIndex(library).substr(0, 1000);
    Library unknownFormat = library;
    // This index is encoded properly from a bad value, so the loader has to check the format
    // itself and cannot rely on finding broken bytes.
    unknownFormat.pages.at(0).format = static_cast<PageFormat>(2);
    // The copies above must be made before this line, or they would lack a class too and could be
    // refused for the wrong reason.
    library.classes.pop_back();
    const std::pair<std::string, const char*> cases[] = {{"", "not a picture index"},
                                                         {flipped, "damaged"},
                                                         {cut, "damaged"},
                                                         {encodeIndex(unknownFormat), "damaged"},
                                                         {encodeIndex(library), "other classes"}};
    for (const auto& [bytes, reason] : cases) {
        out.write(libraryIndexFile, bytes);
        EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST(Packing, BoxesStayOnTheirPagesAndApart) {
    std::vector<Box> boxes;
    // The remainders spread widths and heights unevenly but the same way on each run, from 4 up to
    // a little over a seventh of the page.
    for (int i = 0; i < 300; ++i)
        boxes.push_back({0, 0, 4 + i * 37 % (pageSide / 7), 4 + i * 91 % (pageSide / 7)});
    const std::vector<Placement> placements = pack(boxes);
    // Pages count from 0, so all 300 boxes must fit on two pages. A packer that wastes more space
    // fails here.
    EXPECT_EQ(std::ranges::max(placements, {}, &Placement::page).page, 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = placements[i].box;
        // Placements come back in the order of the boxes, whatever order the packer worked in, and
        // boxes are not turned.
        ASSERT_TRUE(a.width == boxes[i].width && a.height == boxes[i].height);
        ASSERT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= pageSide && a.bottom() <= pageSide);
        for (std::size_t j = 0; j < i; ++j) {
            const Box& b = placements[j].box;
            // Two boxes on one page are apart if one ends before the other begins on either axis.
            // They may touch, since right() equal to the next x is allowed.
            ASSERT_TRUE(placements[i].page != placements[j].page || a.right() <= b.x || b.right() <= a.x ||
                        a.bottom() <= b.y || b.bottom() <= a.y);
        }
    }
}

} // namespace
} // namespace vw::bake
