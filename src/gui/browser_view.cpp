/*
 * Supplies a browser view from a factory set by SetBrowserFactory, or else from the ozbrowser
 * module. The module is searched for and its entry point resolved once per process. The outcome is
 * kept in statics, so a failed search is not retried, and every later call reports the same error.
 */
#include "gui/browser_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "platform/platform.h"

namespace oz {

namespace {

BrowserFactory& Factory() {
  static BrowserFactory factory;
  return factory;
}

// The module stands beside the program, beside the module that holds the
// script window (a built program's unpacked folder), or in the installed
// layout's library folder.
MakeBrowserViewFn LoadModule(QString& error) {
  // Kept across calls: the first call searches, and later calls only return these.
  static MakeBrowserViewFn entry = nullptr;
  static QString loadError;
  static bool tried = false;
  if (!tried) {
    tried = true;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString file = QString::fromStdString(platform::ModuleFileName("ozbrowser"));
    QStringList places{here.filePath(file)};
    // The file holding this code, found from LoadModule's own address; an empty answer adds no
    // place.
    if (const std::string window = platform::ModuleFileOf(reinterpret_cast<const void*>(&LoadModule)); !window.empty())
      places << QFileInfo(QString::fromStdString(window)).dir().filePath(file);
#ifdef OZ_MODULE_DIR
    places << here.filePath(QStringLiteral(OZ_MODULE_DIR "/") + file);
#endif
    for (const QString& path : places) {
      // A QLibrary object going out of scope does not unload the library, so a resolved entry
      // stays callable.
      QLibrary module(path);
      if (!module.load()) {
        // Each failure overwrites the last, so the error reports the last place tried.
        loadError = module.errorString();
        continue;
      }
      entry = reinterpret_cast<MakeBrowserViewFn>(module.resolve(kMakeBrowserView));
      if (entry) break;
      // A module without the entry point is passed over, and the search goes on to the next place.
      loadError = path + QStringLiteral(" has no entry point");
    }
  }
  // `error` is written only on failure and otherwise left as the caller had it.
  if (!entry) error = loadError;
  return entry;
}

}  // namespace

void SetBrowserFactory(BrowserFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<BrowserView> MakeBrowserView(QWidget* parent, QString& error) {
  // A set factory is used alone, even when it returns null, and then `error` is not touched.
  if (Factory()) return Factory()(parent);
  // The module hands over a raw pointer, which the caller comes to own here.
  if (MakeBrowserViewFn make = LoadModule(error)) return std::unique_ptr<BrowserView>(make(parent));
  return nullptr;
}

}  // namespace oz
