#include "gui/event_player.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimerEvent>
#include <charconv>

#include "data/text.h"
#include "gui/key_codes.h"
#include "gui/window_host.h"
#include "interp/events.h"

namespace oz {

namespace {

struct Verb {
  std::string_view name;
  int minNumbers, maxNumbers;
};

constexpr Verb kVerbs[] = {
    {"timer", 1, 1},     {"mousemove", 2, 2}, {"lbuttondown", 2, 2}, {"lbuttonup", 2, 2},
    {"rbuttondown", 2, 2}, {"rbuttonup", 2, 2}, {"resize", 2, 2},      {"close", 0, 0},
};

// Verbs of the runner's list that need controls or menus.
constexpr std::string_view kNotYet[] = {"click", "select", "dblclick", "type", "menu"};

constexpr std::pair<std::string_view, QAbstractSlider::SliderAction> kScrollCodes[] = {
    {"lineup", QAbstractSlider::SliderSingleStepSub},
    {"linedown", QAbstractSlider::SliderSingleStepAdd},
    {"pageup", QAbstractSlider::SliderPageStepSub},
    {"pagedown", QAbstractSlider::SliderPageStepAdd},
    {"thumbposition", QAbstractSlider::SliderNoAction},
    {"thumbtrack", QAbstractSlider::SliderMove},
};

std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlankOrTab(s[i])) ++i;
    size_t j = i;
    while (j < s.size() && !IsBlankOrTab(s[j])) ++j;
    if (j > i) words.push_back(s.substr(i, j - i));
    i = j;
  }
  return words;
}

bool ToInt(std::string_view w, int& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size();
}

bool ParseOne(const std::vector<std::string_view>& words, UserAction& a, std::string& error) {
  a.verb = std::string(words[0]);
  auto numbers = [&](size_t from, int min, int max) {
    const int n = int(words.size() - from);
    if (n < min || n > max) {
      error = "'" + a.verb + "' takes " + std::to_string(min) + (max > min ? " or " + std::to_string(max) : "") +
              " number(s)";
      return false;
    }
    for (size_t k = from; k < words.size(); ++k) {
      int v = 0;
      if (!ToInt(words[k], v)) {
        error = "'" + std::string(words[k]) + "' is not a whole number";
        return false;
      }
      a.numbers.push_back(v);
    }
    return true;
  };
  for (const Verb& v : kVerbs)
    if (a.verb == v.name) return numbers(1, v.minNumbers, v.maxNumbers);
  if (a.verb == "key") {
    const int32_t vk = words.size() == 2 ? KeyCodeOf(words[1]) : -1;
    a.key = vk >= 0 ? QtKeyOf(vk) : 0;
    if (a.key == 0) error = "'key' takes one key name, such as <ESC> or <A>";
    return a.key != 0;
  }
  if (a.verb == "vscroll" || a.verb == "hscroll") {
    if (words.size() < 2) {
      error = "'" + a.verb + "' takes a scroll code";
      return false;
    }
    for (size_t c = 0; c < std::size(kScrollCodes); ++c) {
      if (words[1] == kScrollCodes[c].first) {
        a.numbers.push_back(int(c));
        return numbers(2, 0, 1);
      }
    }
    error = "unknown scroll code '" + std::string(words[1]) + "'";
    return false;
  }
  for (std::string_view v : kNotYet) {
    if (a.verb == v) {
      error = "'" + a.verb + "' needs controls or menus, which this build does not have";
      return false;
    }
  }
  error = "unknown event '" + a.verb + "'";
  return false;
}

void Scroll(QScrollBar* bar, const UserAction& a) {
  if (!bar) return;
  const auto [name, action] = kScrollCodes[a.numbers[0]];
  const int pos = a.numbers.size() > 1 ? a.numbers[1] : bar->sliderPosition();
  if (name == "thumbposition") {
    // The thumb is let go at `pos`.
    bar->setSliderDown(true);
    {
      const QSignalBlocker quiet(bar);
      bar->setSliderPosition(pos);
    }
    bar->setSliderDown(false);
  } else if (action == QAbstractSlider::SliderMove) {
    bar->setSliderPosition(pos);  // dragged there, tracking
  } else {
    bar->triggerAction(action);
  }
}

void Mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, const UserAction& a) {
  const QPointF local(a.numbers[0], a.numbers[1]);
  const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
  QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

}  // namespace

bool ParseUserActions(std::string_view list, std::vector<UserAction>& out, std::string& error) {
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string_view::npos) end = list.size();
    const std::vector<std::string_view> words = SplitBlanks(list.substr(start, end - start));
    if (!words.empty()) {
      UserAction a;
      if (!ParseOne(words, a, error)) return false;
      out.push_back(std::move(a));
    }
    start = end + 1;
  }
  return true;
}

void PlayUserActions(WindowHost& host, const std::vector<UserAction>& actions) {
  for (const UserAction& a : actions) {
    ScriptWindow* w = host.Window();
    if (!w) return;
    if (a.verb == "timer") {
      for (int i = 0; i < a.numbers[0] && host.Window(); ++i) {
        QTimerEvent tick(host.Window()->TimerId());
        QCoreApplication::sendEvent(host.Window(), &tick);
        QCoreApplication::processEvents();
      }
    } else if (a.verb == "key") {
      QKeyEvent down(QEvent::KeyPress, a.key, Qt::NoModifier);
      QCoreApplication::sendEvent(w, &down);
      if (host.Window()) {
        QKeyEvent up(QEvent::KeyRelease, a.key, Qt::NoModifier);
        QCoreApplication::sendEvent(host.Window(), &up);
      }
    } else if (a.verb == "mousemove") {
      Mouse(w, QEvent::MouseMove, Qt::NoButton, a);
    } else if (a.verb == "lbuttondown") {
      Mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, a);
    } else if (a.verb == "lbuttonup") {
      Mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, a);
    } else if (a.verb == "rbuttondown") {
      Mouse(w, QEvent::MouseButtonPress, Qt::RightButton, a);
    } else if (a.verb == "rbuttonup") {
      Mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, a);
    } else if (a.verb == "resize") {
      w->resize(a.numbers[0], a.numbers[1]);
    } else if (a.verb == "vscroll") {
      Scroll(w->ScrollBar(Qt::Vertical), a);
    } else if (a.verb == "hscroll") {
      Scroll(w->ScrollBar(Qt::Horizontal), a);
    } else if (a.verb == "close") {
      w->close();
    }
    QCoreApplication::processEvents();
  }
}

}  // namespace oz
