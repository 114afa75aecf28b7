#include "gui/event_player.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimerEvent>

#include "gui/key_codes.h"
#include "gui/qt_run_host.h"

namespace oz {

namespace {

void Scroll(QScrollBar* bar, const UserAction& a) {
  if (!bar) return;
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

void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, const UserAction& a) {
  const QPointF local(a.numbers[0], a.numbers[1]);
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

void PlayUserActions(QtRunHost& host, const std::vector<UserAction>& actions) {
  for (const UserAction& a : actions) {
    ScriptWindow* w = host.Window();
    if (!w) return;
    switch (a.verb) {
      case ActionVerb::Timer:
        for (int i = 0; i < a.numbers[0] && host.Window(); ++i) {
          QTimerEvent tick(host.Window()->TimerId());
          QCoreApplication::sendEvent(host.Window(), &tick);
          QCoreApplication::processEvents();
        }
        break;
      case ActionVerb::Key: {
        const int key = QtKeyOf(a.virtualKey);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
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
    }
    QCoreApplication::processEvents();
  }
}

}  // namespace oz
