#include "ide/option_commands.h"

#include <QAction>

#include "ide/editor_look.h"
#include "ide/ide_commands.h"
#include "ide/ide_window.h"

namespace oz::ide {

void AttachOptionCommands(IdeWindow& ide) {
  EditorLook* look = &ide.Look();
  const struct {
    int number, points;
  } fonts[] = {{menu::SetFont9, 9}, {menu::SetFont10, 10}};
  for (const auto& f : fonts)
    QObject::connect(ide.MenuAction(f.number), &QAction::triggered, [look, p = f.points] { look->SetFontSize(p); });
  const struct {
    int number;
    long color;
  } backgrounds[] = {
      {menu::LightYellow, SciColor(250, 250, 230)}, {menu::SoftWhite, SciColor(255, 255, 254)},
      {menu::LightGreen, SciColor(245, 255, 245)},  {menu::LightBlue, SciColor(240, 240, 248)},
      {menu::LightGray, SciColor(235, 235, 235)},
  };
  for (const auto& b : backgrounds)
    QObject::connect(ide.MenuAction(b.number), &QAction::triggered, [look, c = b.color] { look->SetBackground(c); });
}

}  // namespace oz::ide
