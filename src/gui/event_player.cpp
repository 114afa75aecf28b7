/*
 * Replays recorded user actions as Qt events sent straight to the script window or its controls,
 * each delivered at once by sendEvent. PlayUserActions takes the actions in order and asks the
 * host for the window afresh each time, because an action or the script's reply to it may close
 * it. Mouse points are offset below the menu bar. Control actions aim at list rows, tree rows,
 * combo choices or typed characters. After each action, processEvents runs what the action queued
 * before the next begins.
 */
#include "gui/event_player.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimerEvent>

#include "gui/key_codes.h"
#include "gui/qt_text.h"
#include "gui/qt_run_host.h"

namespace oz {

namespace {

void Scroll(QScrollBar* bar, const UserAction& a) {
  if (!bar) return;
  // `pos` comes from the first number or, without one, the current position; only the thumb codes
  // use it.
  const int pos = a.numbers.empty() ? bar->sliderPosition() : a.numbers[0];
  switch (a.scroll) {
    case ScrollCode::LineUp: return bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case ScrollCode::LineDown: return bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    case ScrollCode::PageUp: return bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    case ScrollCode::PageDown: return bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    case ScrollCode::ThumbTrack: return bar->setSliderPosition(pos);  // dragged there, tracking
    case ScrollCode::ThumbPosition: {
      // The thumb is let go at `pos`.
      bar->setSliderDown(true);
      {
        const QSignalBlocker quiet(bar);
        bar->setSliderPosition(pos);
      }
      bar->setSliderDown(false);
      return;
    }
  }
}

// At a point of the script's area (below a menu bar, if there is one).
void Mouse(ScriptWindow* w, QEvent::Type type, Qt::MouseButton button, const UserAction& a) {
  // The first two numbers are x and y in the script's area, and no check is made that they exist.
  // With Top() at 22, (5, 10) lands at (5, 32) in the window.
  const QPointF local(a.numbers[0], a.numbers[1] + w->Top());
  // Buttons count as held only on a press; a move or a release carries none.
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// The menu item with `id` in the window's menu bar or its menus; null if none.
QAction* MenuItem(ScriptWindow& w, int id) {
  if (!w.ScriptMenuBar()) return nullptr;
  QList<QAction*> items = w.ScriptMenuBar()->actions();
  // findChildren finds menus at any depth, so items of nested submenus are searched as well.
  for (QMenu* menu : w.findChildren<QMenu*>()) items += menu->actions();
  for (QAction* item : items)
    if (!item->menu() && item->data().isValid() && item->data().toInt() == id) return item;
  return nullptr;
}

// A click, a double click or typing on control `id`, as the user would.
void OnControl(ScriptWindow& w, const UserAction& a) {
  // The first number is the control's id, and an unknown id drops the action.
  QWidget* c = w.ScriptControlsOf().Widget(a.numbers[0]);
  if (!c) return;
  auto click = [](QWidget* target, QPoint at, bool twice) {
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
      QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &e);
    };
    // This follows the order Qt gives a real double click: press, release, press, double click,
    // release.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice) return;
    // The second click of a double click: a press, the double click, a release.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
  };
  switch (a.verb) {
    case ActionVerb::Click: click(c, c->rect().center(), false); break;
    case ActionVerb::Select:
    case ActionVerb::DoubleClick: {
      const bool twice = a.verb == ActionVerb::DoubleClick;
      const int index = a.numbers[1];
      if (auto* list = qobject_cast<QListWidget*>(c)) {
        if (QListWidgetItem* item = list->item(index)) {
          // The row is scrolled into view first, so that its visual rect lies in the viewport the
          // click goes to.
          list->scrollToItem(item);
          click(list->viewport(), list->visualItemRect(item).center(), twice);
        }
      } else if (auto* tree = qobject_cast<QTreeWidget*>(c)) {
        // The index counts only top-level rows of a tree.
        if (QTreeWidgetItem* item = tree->topLevelItem(index)) {
          tree->scrollToItem(item);
          click(tree->viewport(), tree->visualItemRect(item).center(), twice);
        }
      } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
        // The drop-down list is a popup of its own; the choice is what reaches
        // the script.
        if (index >= 0 && index < combo->count()) {
          combo->setCurrentIndex(index);
          // The popup never opens, so `activated` is emitted by hand; setCurrentIndex alone
          // reports nothing when the index is already current.
          emit combo->activated(index);
        }
      }
      break;
    }
    case ActionVerb::Type: {
      c->setFocus();
      for (QChar ch : ToQt(a.text)) {
        // Key code 0 with the character as text: widgets that read text take it, and each UTF-16
        // unit goes as its own event.
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(c, &down);
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(c, &up);
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void PlayUserActions(QtRunHost& host, const std::vector<UserAction>& actions) {
  for (const UserAction& a : actions) {
    ScriptWindow* w = host.Window();
    if (!w) return;
    switch (a.verb) {
      case ActionVerb::Timer:
        // The first number counts ticks. Each tick uses the window's own timer id so the window
        // takes it as its timer, and the loop stops once the window has gone.
        for (int i = 0; i < a.numbers[0] && host.Window(); ++i) {
          QTimerEvent tick(host.Window()->TimerId());
          QCoreApplication::sendEvent(host.Window(), &tick);
          QCoreApplication::processEvents();
        }
        break;
      case ActionVerb::Key: {
        // An unknown virtual key becomes 0 and is still sent.
        const int key = QtKeyOf(a.virtualKey);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        // The press may have closed the window, so the release goes only to a window that still
        // exists.
        if (host.Window()) {
          QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
          QCoreApplication::sendEvent(host.Window(), &up);
        }
        break;
      }
      case ActionVerb::MouseMove: Mouse(w, QEvent::MouseMove, Qt::NoButton, a); break;
      case ActionVerb::LeftDown: Mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, a); break;
      case ActionVerb::LeftUp: Mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, a); break;
      case ActionVerb::RightDown: Mouse(w, QEvent::MouseButtonPress, Qt::RightButton, a); break;
      case ActionVerb::RightUp: Mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, a); break;
      case ActionVerb::Resize: w->resize(a.numbers[0], a.numbers[1]); break;
      case ActionVerb::VScroll: Scroll(w->ScrollBar(Qt::Vertical), a); break;
      case ActionVerb::HScroll: Scroll(w->ScrollBar(Qt::Horizontal), a); break;
      case ActionVerb::Close: w->close(); break;
      case ActionVerb::Click:
      case ActionVerb::Select:
      case ActionVerb::DoubleClick:
      case ActionVerb::Type: OnControl(*w, a); break;
      case ActionVerb::Menu:
        if (QAction* item = MenuItem(*w, a.numbers[0])) item->trigger();
        break;
    }
    // Lets queued work finish, such as a close the script asked for, so the next action sees the
    // window as it now is.
    QCoreApplication::processEvents();
  }
}

}  // namespace oz
