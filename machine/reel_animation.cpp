#include "reel_animation.h"

namespace machine {

void animateReels(const MachineState&, Toolkit&, Sound&) {}

}  // namespace machine
