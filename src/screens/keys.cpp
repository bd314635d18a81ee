#include "screens/keys.h"

namespace vw {

void pressKey(Game&, Key) {}
void releaseKey(Game&, Key) {}
void onAppIn(Game&) {}
void onAppOut(Game&) {}

} // namespace vw
