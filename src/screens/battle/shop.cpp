#include "screens/battle/shop.h"

namespace vw {

void removeShop(Game&) {}

} // namespace vw
