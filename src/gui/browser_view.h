// The browser engine behind WBROWSER, kept apart from the script window: the
// real one (Qt WebEngine) lives in a module of its own, loaded only when a
// script makes a browser, so that scripts without one start as lean as
// before; tests put a stand-in in its place.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace oz {

class BrowserView {
 public:
  virtual ~BrowserView() = default;
  virtual QWidget* Widget() = 0;
  virtual void Open(const QString& address) = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
  virtual void Stop() = 0;
  virtual void Reload() = 0;
};

using BrowserFactory = std::function<std::unique_ptr<BrowserView>(QWidget* parent)>;

// Replaces the engine (tests); an empty factory brings the module back.
void SetBrowserFactory(BrowserFactory factory);

// A browser view in `parent`: the factory's, or the module's.  Null, with
// `error` saying why, when no engine can be had.
std::unique_ptr<BrowserView> MakeBrowserView(QWidget* parent, QString& error);

// The module's one entry point, found by this name.
using MakeBrowserViewFn = BrowserView* (*)(QWidget* parent);
inline constexpr const char* kMakeBrowserView = "oz_make_browser_view";

}  // namespace oz
