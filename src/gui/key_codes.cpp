/*
 * Converts between Qt key codes and virtual-key codes. Letters and digits share their values, and
 * F keys are an offset range. Any other key is found in a table searched from the front.
 */
#include "gui/key_codes.h"

#include <Qt>

namespace oz {

namespace {

struct KeyPair {
  int qt;
  int32_t vk;
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Left, 37},      {Qt::Key_Right, 39},   {Qt::Key_Up, 38},         {Qt::Key_Down, 40},
    {Qt::Key_Escape, 27},    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},         {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_CapsLock, 20}, {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Space, 32},    {Qt::Key_Backtab, 9},
};

}  // namespace

int32_t VirtualKeyOf(int qtKey) {
  // Letters and digits have the same codes in both.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
  // F1 gives 112, and F24 gives 112 + 23 = 135.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  for (const KeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return -1;
}

int QtKeyOf(int32_t vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
  if (vk >= 112 && vk <= 135) return Qt::Key_F1 + (vk - 112);
  // The first match wins, so 13 gives Key_Return and 9 gives Key_Tab; Enter and Backtab do not
  // come back as themselves.
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  return 0;
}

}  // namespace oz
