#include "core/director/trader.h"

namespace vw {

void stepTrader(Game&) {}

} // namespace vw
