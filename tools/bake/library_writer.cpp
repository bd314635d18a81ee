#include "bake/library_writer.h"

#include "bake/atlas.h"
#include "bake/blocks.h"
#include "bake/files.h"
#include "bake/fonts.h"
#include "bake/parallel.h"
#include "platform/library_index.h"
#include "platform/page_file.h"

namespace vw::bake {
namespace {

constexpr const char* pageExtension = ".texels";

/// Letters are drawn at many sizes, some far below the one at which they are baked, and keep four levels,
/// down to an eighth, which is as far as the atlas keeps neighbours apart. Elsewhere two look the same. What
/// is kept in whole texels is soft and drawn larger than its texels, and keeps one level, which the software
/// renderer samples fastest, on whichever sheet it lies.
int mipmapLevelsOf(const Owner& owner) {
    if (owner.wholeTexels) return 1;
    return owner.sheet == "common" ? 4 : 2;
}

/// On the `own` sheet, pictures of half the screen or more are loaded one by one, whoever shares them. A
/// class may keep its pictures in whole texels, which the software renderer samples far faster than blocks,
/// for one that fills much of the screen in battle; on another sheet they lie on a page of their own beside
/// its pages, which is drawn in a run of its own.
Bundle bundleFor(const Owner& owner, const Picture& picture) {
    const int levels = mipmapLevelsOf(owner);
    const PageFormat format = owner.wholeTexels ? PageFormat::texels : PageFormat::blocks;
    if (owner.sheet != "own")
        return {owner.sheet, owner.wholeTexels ? owner.sheet + "-texels" : owner.sheet, levels, format};
    if (picture.area.width * picture.area.height < screenWidth * screenHeight / 2)
        return {owner.sheet, owner.name, levels, format};
    // A page held in a window stays apart from other pictures, even equal ones, which are held whole.
    const std::string name =
        (owner.windowed ? "window-" : "large-") + digest(picture.image.bytes()).substr(0, 4);
    return {owner.sheet, name, 1, format, owner.windowed};
}

/// Replaces an index into a part's own list with its place in the library. -1 stays.
void relocate(int& index, const std::vector<int>& places) {
    if (index >= 0) index = places[index];
}

/// Gathers classes and fonts, which must outlive it, into one library.
class Linker {
public:
    explicit Linker(const std::vector<BakedClass>& classes) {
        library_.classes.resize(classes.size());
        for (std::size_t i = 0; i < classes.size(); ++i) addClass(classes[i], static_cast<int>(i));
    }

    /// Letters are drawn on every screen, and in battle among what the battle's sheet holds.
    void addFont(Font Library::*slot, const BakedFont& baked) {
        std::vector<int> sprites;
        for (const Picture& picture : baked.sprites)
            sprites.push_back(addCopies(picture, {"common", "common"}, {"battle"}));
        library_.*slot = baked.font;
        for (Glyph& glyph : (library_.*slot).glyphs) relocate(glyph.sprite, sprites);
    }

    /// All but the pages and sprites, which are the atlas's.
    const Library& library() const { return library_; }
    const Atlas& atlas() const { return atlas_; }
    /// Each a ring of sprites that show the same picture on different sheets.
    const std::vector<std::vector<int>>& copies() const { return copies_; }

private:
    /// Returns the sprite on the owner's sheet. A picture in both forms has a copy in whole texels beside
    /// each in blocks.
    int addCopies(const Picture& picture, const Owner& owner, const std::vector<std::string>& sheets,
                  bool bothForms = false) {
        const int sprite = atlas_.add(picture, bundleFor(owner, picture));
        if (sheets.empty() && !bothForms) return sprite;
        std::vector<int>& ring = copies_.emplace_back(std::vector{sprite});
        if (bothForms)
            ring.push_back(atlas_.add(picture, bundleFor({owner.sheet, owner.sheet, true}, picture)));
        for (const std::string& sheet : sheets) {
            ring.push_back(atlas_.add(picture, bundleFor({sheet, sheet, owner.wholeTexels}, picture)));
            if (bothForms) ring.push_back(atlas_.add(picture, bundleFor({sheet, sheet, true}, picture)));
        }
        return sprite;
    }

    void addClass(const BakedClass& baked, int place) {
        std::vector<int> sprites;
        for (int i = 0; i < std::ssize(baked.sprites); ++i) {
            const bool borrowed = baked.borrowedSprites.contains(i);
            sprites.push_back(addCopies(baked.sprites[i], baked.ownerOf(i),
                                        borrowed ? std::vector<std::string>{} : baked.copiesOn,
                                        baked.bothForms && !borrowed));
        }
        std::vector<int> shapes;
        for (const HitShape& shape : baked.hitShapes) shapes.push_back(addShape(shape));
        std::vector<int> classes{place};
        while (classes.size() < baked.classes.size()) {
            classes.push_back(static_cast<int>(library_.classes.size()));
            library_.classes.emplace_back();
        }

        for (std::size_t i = 0; i < classes.size(); ++i) {
            ClipClass& clip = library_.classes[classes[i]] = baked.classes[i];
            for (Frame& frame : clip.frames) relocate(frame.hitShape, shapes);
            for (ChildSlot& child : clip.children) relocate(child.clipClass, classes);
            for (Layer& layer : clip.layers) {
                for (Pose& pose : layer.poses) relocate(pose.sprite, sprites);
            }
        }
    }

    int addShape(const HitShape& shape) {
        std::vector<HitShape>& shapes = library_.hitShapes;
        auto same = std::ranges::find_if(shapes, [&](const HitShape& other) {
            return other.area == shape.area && other.columns == shape.columns && other.cells == shape.cells;
        });
        if (same == shapes.end()) same = shapes.insert(same, shape);
        return static_cast<int>(same - shapes.begin());
    }

    Library library_;
    Atlas atlas_;
    std::vector<std::vector<int>> copies_;
};

/// Each band's blocks at each level in turn, as page_file.h lays them out. Blocks take a quarter of the
/// memory of whole texels and look the same on screen.
std::string encodeInBlocks(const Image& image, const Page& page) {
    std::vector<std::vector<std::byte>> blocks{encodeBlocks(image)};
    for (Image level = image; std::ssize(blocks) < page.mipmapLevels;) {
        level = level.halved();
        blocks.push_back(encodeBlocks(level));
    }
    std::vector<std::byte> bands;
    for (int top = 0; top < image.height; top += bandRowsOf(page)) {
        for (const BandLevel& part : bandLevels(page, top)) {
            const auto from =
                blocks[part.level].begin() + static_cast<std::ptrdiff_t>(blockBytes(part.width, part.top));
            bands.insert(bands.end(), from,
                         from + static_cast<std::ptrdiff_t>(blockBytes(part.width, part.rows)));
        }
    }
    return encodeBlockPage(bands);
}

std::string encodeAsTexels(const Image& image) {
    std::vector<Pixel> texels;
    texels.reserve(image.texels.size());
    for (const std::uint32_t texel : image.texels) {
        texels.push_back({static_cast<std::uint8_t>(texel >> 16), static_cast<std::uint8_t>(texel >> 8),
                          static_cast<std::uint8_t>(texel), static_cast<std::uint8_t>(texel >> 24)});
    }
    return encodePage(std::move(texels), image.width);
}

Page writePage(const PageImage& source, const std::filesystem::path& folder) {
    const auto& [bundle, image] = source;
    const bool inBlocks = bundle.format == PageFormat::blocks;
    const std::string content =
        digest(digest(image.bytes()) + std::to_string(image.width) +
               (inBlocks ? " in blocks of " : " in texels of ") + std::to_string(bundle.mipmapLevels) +
               " levels, fitting " + std::to_string(blocksFitting));
    const Page page{bundle.name + '-' + content + pageExtension,
                    bundle.sheet,
                    image.width,
                    image.height,
                    bundle.mipmapLevels,
                    bundle.format,
                    bundle.windowed};
    if (!std::filesystem::exists(folder / page.file))
        replaceFile(folder / page.file, inBlocks ? encodeInBlocks(image, page) : encodeAsTexels(image));
    return page;
}

} // namespace

Library writeLibrary(const std::vector<BakedClass>& classes, const std::filesystem::path& folder) {
    const BakedFont basic = bakeFont(Face::basic);
    const BakedFont hobo = bakeFont(Face::hobo);
    Linker linker{classes};
    linker.addFont(&Library::basic, basic);
    linker.addFont(&Library::hobo, hobo);

    const Atlas::Layout layout = linker.atlas().layOut();
    Library library = linker.library();
    library.folder = folder;
    library.sprites = layout.sprites;
    for (const std::vector<int>& ring : linker.copies()) {
        for (std::size_t i = 0; i < ring.size(); ++i)
            library.sprites[ring[i]].copy = ring[(i + 1) % ring.size()];
    }
    library.pages.resize(layout.pages.size());
    std::filesystem::create_directories(folder);
    inParallel(layout.pages.size(),
               [&](std::size_t i) { library.pages[i] = writePage(layout.pages[i], folder); });
    replaceFile(folder / libraryIndexFile, encodeIndex(library));

    std::set<std::string> files;
    for (const Page& page : library.pages) files.insert(page.file);
    removeStale(folder, pageExtension, files);
    return library;
}

} // namespace vw::bake
