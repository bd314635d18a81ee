/*
 * Works out where something can be hit by testing points on a grid. Each kind of shape supplies a
 * test for one point; the shared sampler sizes the grid, tests the centre of each cell and
 * simplifies the outcome. The result is nothing if no cell is solid, and a shape without cells if
 * all are.
 */
#include "bake/hit_shapes.h"

namespace vw::bake {
namespace {

constexpr double mostCellsAcross = 256;
constexpr std::uint32_t halfOpaque = 128;

/// A class is baked at twice the scale at which it is drawn, so this makes a cell about one pixel on screen.
double cellsPerPixel(const Rect& area, double resolution) {
    // The longer side gets at most 256 cells. At resolution 4, an area 100 wide and 50 high gets 2
    // per unit, or 200 by 100 cells; one 400 wide is held to 0.64 per unit.
    return std::min(std::max(resolution / 2, 1.0), mostCellsAcross / std::max(area.width, area.height));
}

template <typename IsSolid>
std::optional<HitShape> sample(const Rect& area, double resolution, IsSolid isSolid) {
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    const double density = cellsPerPixel(area, resolution);
    HitShape shape{area,
                   static_cast<int>(std::ceil(area.width * density)),
                   static_cast<int>(std::ceil(area.height * density)),
                   {}};
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            // Cells go row by row. Dividing by the rounded-up counts makes them fill the area
            // exactly, and the added half aims at their centres.
            shape.cells.push_back(isSolid(Point{area.x + (column + 0.5) * area.width / shape.columns,
                                                area.y + (row + 0.5) * area.height / shape.rows}));
        }
    }
    const auto solidCells = std::count(shape.cells.begin(), shape.cells.end(), true);
    if (solidCells == 0) return std::nullopt;
    // An empty grid stands for a solid area, which saves storing cells that are all alike.
    if (solidCells == std::ssize(shape.cells)) return HitShape{area, 0, 0, {}};
    return shape;
}

Rect extent(const std::vector<Solid>& solids, std::uint32_t leastAlpha) {
    Rect whole;
    for (const auto& [picture, mirrored] : solids) {
        const Rect ink = picture->areaOf(picture->image.ink(leastAlpha));
        whole = unite(whole, ink);
        // Flipping swaps the sides: ink from 2 to 10 also covers -10 to -2.
        if (mirrored) whole = unite(whole, {-ink.right(), ink.y, ink.width, ink.height});
    }
    return whole;
}

} // namespace

Rect solidExtent(const std::vector<Solid>& solids) {
    return extent(solids, halfOpaque);
}

std::optional<HitShape> bodyShape(const std::vector<Solid>& solids, double resolution) {
    // Fainter layers can add up to a solid one.
    return sample(extent(solids, halfOpaque / 4), resolution, [&](Point point) {
        double clear = 1;
        for (const auto& [picture, mirrored] : solids) {
            // Multiplies what each layer lets through: two layers at 0.3 leave 0.7 * 0.7 = 0.49,
            // which counts as solid though neither does alone.
            clear *= 1 - picture->alphaAt(point);
            if (mirrored) clear *= 1 - picture->alphaAt({-point.x, point.y});
        }
        return clear <= 0.5;
    });
}

std::optional<HitShape> discShape(const Rect& bounds, double resolution) {
    return sample(bounds, resolution, [&](Point point) {
        const Point offset = point - bounds.centre();
        // Dividing by the sides turns the ellipse into a circle of radius 0.5. `sample` has turned
        // away empty bounds before this runs, so neither divisor is zero.
        return std::hypot(offset.x / bounds.width, offset.y / bounds.height) <= 0.5;
    });
}

} // namespace vw::bake
