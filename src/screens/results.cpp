#include "screens/results.h"

namespace vw {

void buildResults(Game&) {}

} // namespace vw
