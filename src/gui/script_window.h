// The script's window: a top-level widget with an image the size of the
// screen onto which every drawing goes.  Commands draw into the image as
// they run; paintEvent only copies it, so drawings survive being covered.
// What happens in the window (mouse, keys, timer, scrolling, resizing, the
// close button) goes to the interpreter through the callbacks.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <string_view>

#include "gui/browser_frame.h"
#include "gui/script_controls.h"
#include "interp/events.h"
#include "interp/window_host.h"
#include "interp/scrolling.h"

class QMenu;
class QMenuBar;
class QScrollBar;

namespace oz {

class ScriptWindow final : public QWidget, public WindowHost, public ScriptCanvas {
 public:
  struct Callbacks {
    std::function<void(const ScriptEvent&)> event;
    std::function<void()> closeRequest;  // the user asks the window to close
    std::function<void(std::string_view)> printed;  // text written by PRINT
    std::function<void(std::string_view)> note;     // a note that does not stop the run
    // Whether TIMERON starts a real timer; without, only ticks delivered by
    // hand reach the script (headless runs decide their own time).
    bool realTimers = true;
  };

  ScriptWindow(const WindowRequest& request, Callbacks callbacks);
  ~ScriptWindow() override;

  // The window flags a style value asks for.  Every script window has a
  // caption, a system menu and a close button.
  static Qt::WindowFlags FlagsFor(uint32_t style);

  // Stops every callback and the timer: the window is on its way out.
  void Detach();

  // Size and place as a script asks: the frame's top-left at (left, top),
  // the window's area (its scroll bars included) width by height.
  void Place(int32_t left, int32_t top, int32_t width, int32_t height);
  // The image cut to the client area (what the script drew).
  QImage ClientImage() const;
  // The client area as the user sees it: the drawing with the controls on it.
  QImage ClientPicture();
  const QImage& Image() const { return image_; }
  const QFont& TextFont() const { return font_; }

  // The identifier a tick of the running timer carries; 0 when it is off.
  int TimerId() const { return timerId_; }

  // The window's own scroll bars; null when its style has none.
  QScrollBar* ScrollBar(Qt::Orientation o) const { return o == Qt::Vertical ? vbar_ : hbar_; }

  // Shows what was drawn since the last paint.
  void FlushDrawing();

  // WindowHost.  A window that makes no real timers (a headless run, whose
  // ticks are all delivered by hand) keeps the timer's identifier only.
  void SetCaption(std::string_view caption) override;
  // Restored from minimised or maximised, then placed as Place() does.
  void Move(int32_t left, int32_t top, int32_t width, int32_t height) override;
  AreaSize ClientSize() const override;
  ScriptCanvas& Canvas() override { return *this; }
  void Repaint() override { FlushDrawing(); }
  void StartTimer(int32_t milliseconds) override;
  void StopTimer() override;
  ControlsHost& Controls() override { return controls_; }
  BrowserHost* MakeBrowser(int32_t left, int32_t top, int32_t width, int32_t height) override;
  BrowserHost* Browser() override;
  BrowserFrame* BrowserWidget() const { return browser_; }
  void SetTextFont(const FontRequest& font) override;
  int32_t LoadImage(std::string_view path, bool icon) override;
  void DrawImage(int32_t handle, int32_t x, int32_t y) override;
  bool SaveBitmap(std::string_view path) override;
  int32_t CreateMenu(bool popup) override;
  bool AddMenuItem(int32_t menu, int32_t id, std::string_view text) override;
  bool InsertSubmenu(int32_t menu, int32_t position, int32_t popup, std::string_view title) override;
  bool SetMenu(int32_t menu) override;
  // The menu bar a script set; null until it sets one.
  QMenuBar* ScriptMenuBar() const { return menuBar_; }
  // Where the client area starts: below the menu bar, if there is one.
  int Top() const;
  ScriptControls& ScriptControlsOf() { return controls_; }

  // ScriptCanvas
  void SetPixel(int32_t x, int32_t y, Color c) override;
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color c) override;
  void Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
                 std::optional<Color> fill) override;
  void Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom, Color pen,
               std::optional<Color> fill) override;
  void FloodFill(int32_t x, int32_t y, Color c) override;
  int32_t Text(int32_t x, int32_t y, std::string_view text, Color color, Color background) override;
  void FillBackground(Color c) override;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void timerEvent(QTimerEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Text the user gave (typed into a control, chose in a list) as the
  // script reads it: in the run's encoding, with a note when Latin-1 has no
  // byte for some of it.
  std::string ScriptBytes(const QString& text) const;
  QRect ClientRect() const;
  void Changed(const QRect& r);
  void ShowDirty();
  void Send(const ScriptEvent& e);
  void MakeScrollBar(Qt::Orientation o);
  // The built-in update of a window bar, then the scroll event.
  void Scrolled(Qt::Orientation o, ScrollCode code, int thumb);
  void LayOutScrollBars();

  Callbacks callbacks_;
  ScriptControls controls_;
  TextEncoding encoding_;
  QPointer<BrowserFrame> browser_;
  std::map<int32_t, QImage> images_;  // by handle, from 1
  std::map<int32_t, QMenu*> menus_;   // by handle, from 1; children of the window
  QMenuBar* menuBar_ = nullptr;
  QImage image_;
  Color background_ = kWhite;
  QFont font_;
  QScrollBar* hbar_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  bool sizable_ = false;
  int timerId_ = 0;
  bool realTimer_ = false;
  QSize lastSize_;
  QElapsedTimer sinceFlush_;
  QRect dirty_;  // in image coordinates, not shown yet
  int changesSinceFlushCheck_ = 0;
};

}  // namespace oz
