// The IDE's pictures: the desktop theme's icon where the theme has one, our
// own scalable drawing otherwise, so they stay sharp on any screen.
#pragma once

#include <QIcon>

namespace oz::ide {

struct ToolSlot;

QIcon ToolIcon(const ToolSlot& slot);
QIcon AppIcon();

}  // namespace oz::ide
