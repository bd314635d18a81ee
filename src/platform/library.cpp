/*
 * Loads the baked picture index and answers hit tests on it. `loadLibrary` decodes the whole file,
 * compares its class names with this build's, and only then fills in the folder, which the index
 * does not store.
 */
#include "platform/library.h"

#include <fstream>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "platform/library_index.h"

namespace vw {
namespace {

/// Which of `count` equal cells along `length` holds `offset`. The far edge belongs to the last.
int cellAt(double offset, double length, int count) {
    // With a length of 10 and 4 cells, offset 2.5 falls in cell 1; offset 10 gives 4, which is
    // brought back to 3.
    return std::min(static_cast<int>(offset / length * count), count - 1);
}

// Names, order and number must all agree, because `Library::operator[]` uses a name's index
// directly.
bool holdsThisBuildsClasses(const Library& library) {
    const auto isNamed = [](const ClipClass& each) { return !each.name.empty(); };
    return std::ranges::equal(library.classes | std::views::take_while(isNamed), clipClasses, {},
                              &ClipClass::name);
}

} // namespace

bool HitShape::contains(Point local) const {
    if (!area.contains(local)) return false;
    if (cells.empty()) return true;
    const int cell =
        cellAt(local.y - area.y, area.height, rows) * columns + cellAt(local.x - area.x, area.width, columns);
    return cells[static_cast<std::size_t>(cell)];
}

Library loadLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / libraryIndexFile;
    try {
        const std::ifstream in{file, std::ios::binary};
        if (!in) throw std::runtime_error("cannot be read");
        std::ostringstream bytes;
        bytes << in.rdbuf();
        Library library = decodeIndex(bytes.view());
        if (!holdsThisBuildsClasses(library)) throw std::runtime_error("was baked for other classes");
        library.folder = folder;
        return library;
    } catch (const std::runtime_error& error) {
        // The messages caught here are predicates, so that the path in front completes the
        // sentence.
        throw std::runtime_error(file.string() + ' ' + error.what());
    }
}

} // namespace vw
