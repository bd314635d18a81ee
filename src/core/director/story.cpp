#include "core/director/story.h"

namespace vw {

void stepStory(Game&) {}

} // namespace vw
