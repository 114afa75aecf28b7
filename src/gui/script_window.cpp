#include "gui/script_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTimerEvent>
#include <algorithm>

#include "base/messages.h"
#include "interp/window_style.h"
#include "gui/key_codes.h"
#include "gui/picture_file.h"
#include "gui/qt_text.h"
#include "gui/raster.h"

namespace oz {

namespace {

// A drawing loop that runs for a while still shows its progress this often.
constexpr qint64 kFlushMilliseconds = 16;
// The timer identifier of a window whose ticks are all delivered by hand.
constexpr int kHandTimer = -1;
// The window's own scroll bars run from 0 to 100, as such bars do when
// nobody sets their range.
constexpr int kBarMaximum = 100;

QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

// No window grows past the desktop (all screens together), as top-level
// windows on the platform the language grew up on cannot; at least 4096
// pixels a side are allowed.  Beyond that an image would cost gigabytes.
QSize LargestWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen ? screen->virtualSize() : QSize();
  return desktop.expandedTo(QSize(4096, 4096));
}

}  // namespace

Qt::WindowFlags ScriptWindow::FlagsFor(uint32_t s) {
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint;
  if (s & style::kMinimizeBox) f |= Qt::WindowMinimizeButtonHint;
  if (s & style::kMaximizeBox) f |= Qt::WindowMaximizeButtonHint;
  if (s & style::kOnTop) f |= Qt::WindowStaysOnTopHint;
  return f;
}

ScriptWindow::ScriptWindow(const WindowRequest& request, Callbacks callbacks)
    : QWidget(nullptr, FlagsFor(request.style)),
      callbacks_(std::move(callbacks)),
      controls_(*this, ScriptControls::Hooks{
                           [this](int32_t id, int32_t code) { Send(ScriptEvent{EventKind::Control, id, code}); },
                           [this](Qt::Orientation o, ScrollCode code, int32_t thumb, int32_t id) {
                             // The window's own bar of that direction follows, then the event.
                             if (QScrollBar* bar = ScrollBar(o)) {
                               if (const std::optional<int32_t> pos =
                                       ScrolledPosition(kWindowBar, code, bar->value(), thumb))
                                 bar->setValue(*pos);
                             }
                             Send({o == Qt::Vertical ? EventKind::VScroll : EventKind::HScroll, id, int32_t(code)});
                           },
                           [this](Qt::Orientation o) { return ScrollBar(o); },
                           [this] { return Top(); },
                           [this](const QString& text) { return ScriptBytes(text); }}),
      encoding_(request.encoding) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::ArrowCursor);
  setWindowTitle(ToQt(request.caption));

  image_ = QImage(ScreenSize().expandedTo(QSize(1, 1)), raster::kFormat);
  image_.fill(raster::ToRgb(background_));

  // "Microsoft Sans serif", 8 points at the screen's logical resolution;
  // Qt picks the nearest installed sans face.
  font_ = QFont(QStringLiteral("Microsoft Sans Serif"));
  font_.setStyleHint(QFont::SansSerif);
  const qreal dpi = screen() ? screen()->logicalDotsPerInchY() : 96.0;
  font_.setPixelSize(std::max(1, int((8 * dpi + 36) / 72)));
  font_.setWeight(QFont::Normal);
  // Each character at its own advance, as the window's text always was: no
  // ligatures ("fi" as one glyph), no kerning.
  font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  font_.setKerning(false);

  sizable_ = request.style & style::kSizeBorder;
  setMaximumSize(LargestWindow());
  if (request.style & style::kHScroll) MakeScrollBar(Qt::Horizontal);
  if (request.style & style::kVScroll) MakeScrollBar(Qt::Vertical);

  Place(request.left, request.top, request.width, request.height);
  sinceFlush_.start();
}

ScriptWindow::~ScriptWindow() { Detach(); }

void ScriptWindow::Detach() {
  StopTimer();
  callbacks_ = {};
}

void ScriptWindow::Place(int32_t left, int32_t top, int32_t width, int32_t height) {
  // Qt cannot make a window of no size.  A menu bar comes on top of the
  // script's area, as a platform menu does.
  const QSize largest = LargestWindow();
  const QSize size(std::clamp(width, 1, largest.width()), std::clamp(height, 1, largest.height()) + Top());
  move(left, top);
  // Without a sizing border only the script changes the size.
  if (sizable_) resize(size);
  else setFixedSize(size);
}

void ScriptWindow::MakeScrollBar(Qt::Orientation o) {
  auto* bar = new QScrollBar(o, this);
  bar->setRange(0, kBarMaximum);
  bar->setFocusPolicy(Qt::NoFocus);
  (o == Qt::Vertical ? vbar_ : hbar_) = bar;
  connect(bar, &QAbstractSlider::actionTriggered, this, [this, o, bar](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: return Scrolled(o, ScrollCode::LineUp, 0);
      case QAbstractSlider::SliderSingleStepAdd: return Scrolled(o, ScrollCode::LineDown, 0);
      case QAbstractSlider::SliderPageStepSub: return Scrolled(o, ScrollCode::PageUp, 0);
      case QAbstractSlider::SliderPageStepAdd: return Scrolled(o, ScrollCode::PageDown, 0);
      case QAbstractSlider::SliderMove: return Scrolled(o, ScrollCode::ThumbTrack, bar->sliderPosition());
      default: bar->setSliderPosition(bar->value());  // the bar moves only as the script's rules say
    }
  });
  connect(bar, &QAbstractSlider::sliderReleased, this,
          [this, o, bar] { Scrolled(o, ScrollCode::ThumbPosition, bar->sliderPosition()); });
}

void ScriptWindow::Scrolled(Qt::Orientation o, ScrollCode code, int thumb) {
  QScrollBar* bar = ScrollBar(o);
  if (const std::optional<int32_t> pos = ScrolledPosition(kWindowBar, code, bar->value(), thumb)) bar->setValue(*pos);
  else bar->setSliderPosition(bar->value());
  Send({o == Qt::Vertical ? EventKind::VScroll : EventKind::HScroll, 0, int32_t(code)});
}

void ScriptWindow::LayOutScrollBars() {
  const QRect client = ClientRect();
  if (vbar_) vbar_->setGeometry(client.right() + 1, client.top(), vbar_->sizeHint().width(), client.height());
  if (hbar_) hbar_->setGeometry(0, client.bottom() + 1, client.width(), hbar_->sizeHint().height());
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), Top());
}

int ScriptWindow::Top() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

QRect ScriptWindow::ClientRect() const {
  const int w = width() - (vbar_ ? vbar_->sizeHint().width() : 0);
  const int h = height() - Top() - (hbar_ ? hbar_->sizeHint().height() : 0);
  return QRect(0, Top(), std::max(0, w), std::max(0, h));
}

AreaSize ScriptWindow::ClientSize() const {
  const QRect r = ClientRect();
  return {r.width(), r.height()};
}

BrowserHost* ScriptWindow::MakeBrowser(int32_t left, int32_t top, int32_t width, int32_t height) {
  delete browser_.data();
  browser_ = new BrowserFrame(this, [this] { return Top(); });
  browser_->Place(left, top, width, height);
  browser_->show();
  return browser_;
}

BrowserHost* ScriptWindow::Browser() { return browser_.data(); }

QFont ScriptFont(const QWidget& w, std::string_view face, int32_t points, int32_t weight, bool italic, bool underline) {
  // The face name is cut to 31 characters; a face that is not installed
  // falls back to the nearest one fontconfig offers.
  QFont f(ToQt(face.substr(0, 31)));
  f.setStyleHint(QFont::SansSerif);
  const qreal dpi = w.screen() ? w.screen()->logicalDotsPerInchY() : 96.0;
  f.setPixelSize(std::max(1, int((points * dpi + 36) / 72)));
  f.setWeight(QFont::Weight(std::clamp(weight == 0 ? 400 : weight, 100, 900)));
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

void ScriptWindow::SetTextFont(const FontRequest& r) {
  font_ = ScriptFont(*this, r.face, r.points, r.weight, r.italic, r.underline);
  // Each character at its own advance, as the window's text always was: no
  // ligatures ("fi" as one glyph), no kerning.
  font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
  font_.setKerning(false);
}

std::string ScriptWindow::ScriptBytes(const QString& text) const {
  bool lost = false;
  std::string bytes = FromQt(text, encoding_, &lost);
  if (lost && callbacks_.note) callbacks_.note(msg::kNoteTextLost);
  return bytes;
}

int32_t ScriptWindow::LoadImage(std::string_view path, bool icon) {
  QImage image = LoadPicture(path, icon);
  if (image.isNull()) return 0;
  const int32_t handle = int32_t(images_.size()) + 1;
  images_[handle] = std::move(image);
  return handle;
}

void ScriptWindow::DrawImage(int32_t handle, int32_t x, int32_t y) {
  auto it = images_.find(handle);
  if (it == images_.end()) return;
  {
    QPainter p(&image_);
    p.drawImage(x, y, it->second);
  }
  Changed(QRect(x, y, it->second.width(), it->second.height()));
}

int32_t ScriptWindow::CreateMenu(bool) {
  const int32_t handle = int32_t(menus_.size()) + 1;
  menus_[handle] = new QMenu(this);
  return handle;
}

bool ScriptWindow::AddMenuItem(int32_t menu, int32_t id, std::string_view text) {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return false;
  QAction* a = it->second->addAction(ToQt(text));
  a->setData(id);
  connect(a, &QAction::triggered, this, [this, id] { Send({EventKind::Menu, id}); });
  return true;
}

bool ScriptWindow::InsertSubmenu(int32_t menu, int32_t position, int32_t popup, std::string_view title) {
  auto it = menus_.find(menu), sub = menus_.find(popup);
  if (it == menus_.end() || sub == menus_.end()) return false;
  sub->second->setTitle(ToQt(title));
  const QList<QAction*> items = it->second->actions();
  QAction* before = position >= 0 && position < items.size() ? items[position] : nullptr;
  it->second->insertMenu(before, sub->second);
  return true;
}

bool ScriptWindow::SetMenu(int32_t menu) {
  auto it = menus_.find(menu);
  if (it == menus_.end()) return false;
  const int before = Top();
  if (!menuBar_) {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
  }
  menuBar_->clear();
  menuBar_->addActions(it->second->actions());
  menuBar_->show();
  // The script's area keeps its size and its place under the menu: the
  // window grows, and what stands in the area moves down with it.
  const int delta = Top() - before;
  if (delta != 0) {
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child != menuBar_ && child != vbar_ && child != hbar_) child->move(child->pos() + QPoint(0, delta));
    if (sizable_) resize(width(), height() + delta);
    else setFixedSize(width(), height() + delta);
  }
  LayOutScrollBars();
  update();
  return true;
}

bool ScriptWindow::SaveBitmap(std::string_view path) {
  // 24 bits a pixel, as bitmap files other programs read have.
  return SaveBitmapFile(ClientImage().convertToFormat(QImage::Format_RGB888), path);
}

QImage ScriptWindow::ClientImage() const { return image_.copy(QRect(QPoint(0, 0), ClientRect().size())); }

QImage ScriptWindow::ClientPicture() {
  QImage picture = grab(ClientRect()).toImage().convertToFormat(QImage::Format_RGB32);
  picture.setDevicePixelRatio(1);
  return picture;
}

void ScriptWindow::StartTimer(int32_t milliseconds) {
  StopTimer();
  realTimer_ = callbacks_.realTimers;
  timerId_ = realTimer_ ? startTimer(milliseconds) : kHandTimer;
}

void ScriptWindow::StopTimer() {
  if (timerId_ > 0 && realTimer_) killTimer(timerId_);
  timerId_ = 0;
}

void ScriptWindow::SetCaption(std::string_view caption) { setWindowTitle(ToQt(caption)); }

void ScriptWindow::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  showNormal();
  Place(left, top, width, height);
}

void ScriptWindow::Send(const ScriptEvent& e) {
  if (callbacks_.event) callbacks_.event(e);
}

bool ScriptWindow::event(QEvent* e) {
  // Tab and Shift+Tab are keys for the script, not a move between widgets.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QWidget::event(e);
}

void ScriptWindow::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect r = e->rect().intersected(ClientRect());
  p.drawImage(r.topLeft(), image_, r.translated(0, -Top()));
}

void ScriptWindow::resizeEvent(QResizeEvent*) {
  LayOutScrollBars();
  // A window larger than the screen still gets an image it can draw on.
  const QSize need = ClientRect().size();
  if (need.width() > image_.width() || need.height() > image_.height()) {
    QImage grown(image_.size().expandedTo(need), raster::kFormat);
    grown.fill(raster::ToRgb(background_));
    QPainter(&grown).drawImage(0, 0, image_);
    image_ = std::move(grown);
  }
  if (size() != lastSize_) {
    const bool first = !lastSize_.isValid();
    lastSize_ = size();
    if (!first) Send({EventKind::Size});
  }
}

void ScriptWindow::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(0, Top());
  Send({EventKind::MouseMove, 0, 0, p.x(), p.y()});
}

void ScriptWindow::mousePressEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(0, Top());
  if (e->button() == Qt::LeftButton) Send({EventKind::LeftDown, 0, 0, p.x(), p.y()});
  else if (e->button() == Qt::RightButton) Send({EventKind::RightDown, 0, 0, p.x(), p.y()});
}

void ScriptWindow::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint() - QPoint(0, Top());
  if (e->button() == Qt::LeftButton) Send({EventKind::LeftUp, 0, 0, p.x(), p.y()});
  else if (e->button() == Qt::RightButton) Send({EventKind::RightUp, 0, 0, p.x(), p.y()});
}

void ScriptWindow::keyPressEvent(QKeyEvent* e) {
  const int32_t vk = VirtualKeyOf(e->key());
  if (vk >= 0) Send({EventKind::KeyDown, 0, vk});
}

void ScriptWindow::timerEvent(QTimerEvent* e) {
  if (timerId_ != 0 && e->timerId() == timerId_) Send({EventKind::Timer});
}

void ScriptWindow::closeEvent(QCloseEvent* e) {
  // The interpreter decides; it closes the window through its host.
  e->ignore();
  if (callbacks_.closeRequest) callbacks_.closeRequest();
}

void ScriptWindow::Changed(const QRect& r) {
  if (r.isEmpty()) return;
  // Changes gather into one rectangle that is shown at the next chance the
  // event loop gets: asking Qt for a repaint per pixel cost more than the
  // drawing itself.
  if (dirty_.isEmpty()) QMetaObject::invokeMethod(this, [this] { ShowDirty(); }, Qt::QueuedConnection);
  dirty_ |= r;
  // A long run still shows its drawing every so often; the clock is read
  // every few hundred changes, not on every one.
  if (++changesSinceFlushCheck_ >= 256) {
    changesSinceFlushCheck_ = 0;
    if (sinceFlush_.elapsed() >= kFlushMilliseconds) FlushDrawing();
  }
}

void ScriptWindow::ShowDirty() {
  if (dirty_.isEmpty()) return;
  update(dirty_.translated(0, Top()).intersected(ClientRect()));
  dirty_ = QRect();
}

void ScriptWindow::FlushDrawing() {
  sinceFlush_.restart();
  dirty_ = QRect();
  if (isVisible()) repaint(ClientRect());
}

void ScriptWindow::SetPixel(int32_t x, int32_t y, Color c) { Changed(raster::SetPixel(image_, x, y, c)); }

void ScriptWindow::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c) {
  Changed(raster::Line(image_, x1, y1, x2, y2, c));
}

void ScriptWindow::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                             std::optional<Color> fill) {
  Changed(raster::Rectangle(image_, left, top, right, bottom, pen, fill));
}

void ScriptWindow::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                           std::optional<Color> fill) {
  Changed(raster::Ellipse(image_, left, top, right, bottom, pen, fill));
}

void ScriptWindow::FloodFill(int32_t x, int32_t y, Color c) { Changed(raster::FloodFill(image_, x, y, c)); }

int32_t ScriptWindow::Text(int32_t x, int32_t y, std::string_view text, Color color, Color background) {
  const QString s = ToQt(text);
  const QFontMetrics fm(font_);
  // Single-byte text goes each character in its own cell at its own
  // advance, as the window's text always was: no ligature ("fi" as one
  // glyph) and no kerning ("AV").  Text beyond Latin-1 goes as one run, so
  // that a script that joins its letters (Arabic, Devanagari) is shaped and
  // a character the window's font lacks comes from a font that has it.
  const bool cells = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
  int width = 0;
  if (cells) {
    for (QChar c : s) width += fm.horizontalAdvance(c);
  } else {
    width = fm.horizontalAdvance(s);
  }
  // Text that starts this far out cannot reach the image; Qt's geometry
  // would overflow on the way.
  constexpr int32_t kFar = 1 << 24;
  if (x <= -kFar || x >= kFar || y <= -kFar || y >= kFar) {
    if (callbacks_.printed) callbacks_.printed(text);
    return width;
  }
  {
    QPainter p(&image_);
    p.setFont(font_);
    p.setPen(QColor(raster::ToRgb(color)));
    if (cells) {
      int at = x;
      for (QChar c : s) {
        const int advance = fm.horizontalAdvance(c);
        p.fillRect(QRect(at, y, advance, fm.height()), raster::ToRgb(background));
        p.drawText(QPoint(at, y + fm.ascent()), QString(c));
        at += advance;
      }
    } else {
      p.fillRect(QRect(x, y, width, fm.height()), raster::ToRgb(background));
      p.drawText(QPoint(x, y + fm.ascent()), s);
    }
  }
  Changed(QRect(x, y, width, fm.height()));
  if (callbacks_.printed) callbacks_.printed(text);
  return width;
}

void ScriptWindow::FillBackground(Color c) {
  background_ = c;
  image_.fill(raster::ToRgb(c));
  Changed(ClientRect());
}

}  // namespace oz
