#pragma once

#include <vector>

#include "bake/baked_class.h"

// A `<clip:picture>` shows one frame of another class. Its layers are copied and its sprites are shared.

namespace vw::bake {

/// Reads a `<clip:picture>` that lies above `depth` layers.
Loan readLoan(const Element& element, std::vector<bool> shownOn, std::size_t depth);

/// `borrower` with the layers that it borrows in their places. Throws `SourceError`.
BakedClass withLoans(BakedClass borrower, const std::vector<BakedClass>& lenders);

} // namespace vw::bake
