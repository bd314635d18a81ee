#include "core/director/director.h"

namespace vw {

void stepDirector(Game&) {}

} // namespace vw
