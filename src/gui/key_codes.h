// Qt keys and the virtual-key codes that SUBKEYDOWN names stand for.
#pragma once

#include <cstdint>

namespace oz {

// The virtual-key code of a Qt key (Qt::Key), or -1 for a key that has none.
int32_t VirtualKeyOf(int qtKey);
// The Qt key of a virtual-key code, or 0.
int QtKeyOf(int32_t virtualKey);

}  // namespace oz
