#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/image.h"
#include "platform/library.h"

namespace vw::bake {

/// Pictures that share pages, and so are loaded together.
struct Bundle {
    std::string sheet;
    std::string name;
    int mipmapLevels = 4;
    PageFormat format = PageFormat::blocks;
    bool windowed = false; ///< Page::windowed.

    auto operator<=>(const Bundle&) const = default;
};

struct PageImage {
    Bundle bundle;
    Image image;
};

/// Collects pictures and lays them out on pages. Equal images in a bundle are stored once.
class Atlas {
public:
    /// Returns the index of its sprite. The picture must outlive the atlas.
    int add(const Picture& picture, const Bundle& bundle);

    struct Layout {
        std::vector<PageImage> pages;
        std::vector<Sprite> sprites;
    };
    Layout layOut() const;

private:
    struct Entry {
        const Image* image;
        std::vector<int> sprites;
    };
    void layOutBundle(const Bundle& bundle, const std::vector<Entry>& entries, Layout& layout) const;

    std::map<Bundle, std::vector<Entry>> bundles_;
    std::vector<Rect> areas_; ///< By sprite.
};

} // namespace vw::bake
