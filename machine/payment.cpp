#include "payment.h"

namespace machine {

void payWin(MachineState&, float, Toolkit&, Sound&) {}

}  // namespace machine
