/*
 * Fills in the pictures that one class borrows from another. readLoan turns an element into a
 * Loan, and withLoans later resolves each loan against the baked lenders: it finds the lender,
 * flattens one of its frames into a plain list of layers, lists the sprites used among the
 * borrower's own and inserts the layers at the loan's depth. The lenders are only read, so the
 * layers are changed as copies.
 */
#include "bake/loans.h"

#include <algorithm>
#include <ranges>

#include "bake/posing.h"
#include "bake/values.h"
#include "platform/poses.h"

namespace vw::bake {
namespace {

/// Appends the layers of one frame, then those of its children as they are born.
void flatten(const BakedClass& lender, const ClipClass& clip, int frame, const Pose& place,
             std::vector<Layer>& layers) {
    for (Layer layer : clip.layers) {
        if (!isShownOn(layer, frame)) continue;
        // A layer on the frame clock is frozen at the one pose that it has on this frame. The
        // others keep all their poses, each nested in the place of the loan.
        if (layer.clock == Clock::frame) layer.poses = {poseOf(layer, frame, 0)};
        for (Pose& pose : layer.poses) pose = nested(place, pose);
        layers.push_back(std::move(layer));
    }
    for (const ChildSlot& child : clip.children) {
        // Text is not lent. Other children are entered at their frame 1, whatever frame the lender
        // is on.
        if (child.text || !isShownOn(child, frame)) continue;
        flatten(lender, lender.classes[child.clipClass], 1, nested(place, poseOf(child, frame)), layers);
    }
}

const BakedClass& lenderOf(const Loan& loan, const std::vector<BakedClass>& lenders) {
    const auto lender = std::ranges::find(lenders, loan.lender, &BakedClass::name);
    if (lender == lenders.end()) throw SourceError(loan.source, loan.lender + " is missing or has a fault");
    // Loans go one deep: flatten takes the lender's layers as they stand and would not see what
    // the lender borrows.
    if (!lender->loans.empty()) throw SourceError(loan.source, loan.lender + " borrows pictures itself");
    if (loan.frame > std::ssize(lender->classes.front().frames))
        throw SourceError(loan.source, loan.lender + " has no frame " + std::to_string(loan.frame));
    return *lender;
}

/// Lists the lender's sprites among the borrower's and points the layers at them.
void adoptSprites(BakedClass& borrower, const BakedClass& lender, std::vector<Layer>& layers) {
    // Maps the lender's indices to the borrower's. The first pair lets a pose without a sprite
    // stay without one. If the borrower has 5 sprites, the first new one gets 5, the next 6, and a
    // sprite met again in this loan keeps its number.
    std::map<int, int> places{{-1, -1}};
    for (Layer& layer : layers) {
        for (Pose& pose : layer.poses) {
            const auto [place, isNew] = places.try_emplace(pose.sprite, borrower.sprites.size());
            if (isNew) {
                borrower.sprites.push_back(lender.sprites[pose.sprite]);
                borrower.borrowedSprites[place->second] = {lender.sheet, lender.name()};
            }
            pose.sprite = place->second;
        }
    }
}

} // namespace

Loan readLoan(const Element& element, std::vector<bool> shownOn, std::size_t depth) {
    const Point at = attribute(element, "at", parsePoint).value_or(Point{});
    const double scale = attribute(element, "scale", parsePositive).value_or(1);
    return {.source = element,
            .lender = requiredAttribute(element, "of", [](auto text) { return std::string{text}; }),
            .frame = attribute(element, "frame", parseCount).value_or(1),
            .place = {.matrix = {scale, 0, 0, scale, at.x, at.y},
                      .alpha = attribute(element, "alpha", parsePositive).value_or(1)},
            .shownOn = std::move(shownOn),
            .depth = depth};
}

BakedClass withLoans(BakedClass borrower, const std::vector<BakedClass>& lenders) {
    // From the top down, so that the depths of those still to come stay true.
    for (const Loan& loan : std::views::reverse(borrower.loans)) {
        const BakedClass& lender = lenderOf(loan, lenders);
        std::vector<Layer> lent;
        flatten(lender, lender.classes.front(), loan.frame, loan.place, lent);
        adoptSprites(borrower, lender, lent);
        // The lender's own frames were settled in flatten. From here on the frames of the loan
        // decide.
        for (Layer& layer : lent) layer.shownOn = loan.shownOn;
        std::vector<Layer>& layers = borrower.classes.front().layers;
        // With loans at depths 1 and 3, inserting at 3 first leaves depth 1 true. This needs the
        // loans listed by rising depth. Two at the same depth keep their order, as the earlier one
        // is inserted last and so ends up below.
        layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(loan.depth), lent.begin(), lent.end());
    }
    return borrower;
}

} // namespace vw::bake
