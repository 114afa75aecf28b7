/*
 * Connects the option menu's font sizes, run notes and looks to the editor's look and to
 * QSettings, and restores the stored choices at start. AttachOptionCommands makes each action
 * apply its choice and store it when clicked; font and look actions sit in exclusive action
 * groups, so one of each stays checked. RestoreOptions reads the stored values and applies them
 * through the same paths, without storing the looks again.
 */
#include "ide/option_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QSettings>

#include "ide/editor/editor_look.h"
#include "ide/ide_commands.h"
#include "ide/ide_window.h"

namespace oz::ide {

namespace {

constexpr const char* kFontKey = "editor/fontSize";
constexpr const char* kLookKey = "editor/look";  // the menu number of the look chosen
constexpr const char* kNotesKey = "run/notes";

// Pairs a look's menu number with the background colour that look sets.
struct Background {
  int number;
  long color;
};
constexpr Background kBackgrounds[] = {
    {menu::LightYellow, SciColor(250, 250, 230)}, {menu::SoftWhite, SciColor(255, 255, 254)},
    {menu::LightGreen, SciColor(245, 255, 245)},  {menu::LightBlue, SciColor(240, 240, 248)},
    {menu::LightGray, SciColor(235, 235, 235)},
};

// Checks the chosen action first. A number that is neither the dark look nor one of the
// backgrounds gets its action checked, if it has one, and changes nothing else.
void ApplyLook(IdeWindow& ide, int number) {
  if (QAction* chosen = ide.MenuAction(number)) chosen->setChecked(true);
  if (number == menu::Dark) {
    ide.Look().SetDark();
    ide.SetDarkLook(true);
    return;
  }
  for (const Background& b : kBackgrounds) {
    if (b.number != number) continue;
    ide.Look().SetBackground(b.color);
    ide.SetDarkLook(false);
  }
}

}  // namespace

void AttachOptionCommands(IdeWindow& ide) {
  EditorLook* look = &ide.Look();
  IdeWindow* w = &ide;
  // Each choice is one of a set: the menu shows which is in force.
  auto* fontGroup = new QActionGroup(w);
  const struct {
    int number, points;
  } fonts[] = {{menu::SetFont9, 9}, {menu::SetFont10, 10}};
  for (const auto& f : fonts) {
    QAction* a = ide.MenuAction(f.number);
    a->setCheckable(true);
    // An item starts checked only when the current size matches it; any other size leaves both
    // font items unchecked.
    a->setChecked(f.points == look->FontSize());
    fontGroup->addAction(a);
    QObject::connect(a, &QAction::triggered, w, [look, p = f.points] {
      look->SetFontSize(p);
      QSettings().setValue(kFontKey, p);
    });
  }
  // Notes beside a run (what the language leaves unsaid), on or off.
  QAction* notes = ide.MenuAction(menu::RunNotes);
  notes->setCheckable(true);
  notes->setChecked(true);
  // Unlike triggered, toggled also fires when RestoreOptions sets the check, which stores the same
  // value back.
  QObject::connect(notes, &QAction::toggled, w, [](bool on) { QSettings().setValue(kNotesKey, on); });
  auto* lookGroup = new QActionGroup(w);
  for (int number : {int(menu::LightYellow), int(menu::SoftWhite), int(menu::LightGreen), int(menu::LightBlue),
                     int(menu::LightGray), int(menu::Dark)}) {
    QAction* a = ide.MenuAction(number);
    a->setCheckable(true);
    lookGroup->addAction(a);
    // triggered fires only on the user's choice, so ApplyLook called from RestoreOptions stores
    // nothing.
    QObject::connect(a, &QAction::triggered, w, [w, number] {
      ApplyLook(*w, number);
      QSettings().setValue(kLookKey, number);
    });
  }
}

void RestoreOptions(IdeWindow& ide) {
  QSettings settings;
  ide.MenuAction(menu::RunNotes)->setChecked(settings.value(kNotesKey, true).toBool());
  const int points = settings.value(kFontKey, kStartFontSize).toInt();
  // Only 9 and 10 have menu items; any other stored number, such as 12, is ignored, and so is the
  // starting size, which needs no change.
  if (points != kStartFontSize && (points == 9 || points == 10)) {
    ide.Look().SetFontSize(points);
    ide.MenuAction(points == 9 ? menu::SetFont9 : menu::SetFont10)->setChecked(true);
  }
  // With nothing stored, 0 is read, and then the desktop palette decides: a dark palette gives the
  // dark look; otherwise the look stays as it was created.
  const int look = settings.value(kLookKey, 0).toInt();
  if (look != 0) ApplyLook(ide, look);
  else if (PaletteIsDark(QApplication::palette())) ApplyLook(ide, menu::Dark);
}

}  // namespace oz::ide
