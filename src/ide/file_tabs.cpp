/*
 * Keeps the tab bar and its records in step with the editor. Tabs changed from code set
 * selecting_, so currentChanged reaches SwitchTo only for the user's clicks. shown_ tracks the tab
 * whose text the editor holds; a switch is undone by selecting shown_ again when the old text
 * can't be saved or let go. Records are found by tab label.
 */
#include "ide/file_tabs.h"

#include <Qsci/qsciscintilla.h>

#include <QMenu>
#include <QTabBar>

#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"
#include "ide/script_editor.h"
#include "ide/session.h"

namespace oz::ide {

namespace {
QString Tr(const char* s) { return QString::fromLatin1(s); }
}  // namespace

FileTabs::FileTabs(Session& session) : s_(session) {
  QTabBar& tabs = s_.window.FileTabs();
  // The bar starts with one untitled tab, matched by this record.
  records_.push_back({Tr(text::kNewTab), QString()});
  QObject::connect(&tabs, &QTabBar::currentChanged, &s_.window, [this](int index) {
    // Skipped for selections made here, so loading happens only on the user's click.
    if (!selecting_) SwitchTo(index);
  });
  tabs.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&tabs, &QWidget::customContextMenuRequested, &s_.window,
                   [this](const QPoint& at) { ContextMenu(at); });
}

void FileTabs::Select(int index) {
  selecting_ = true;
  s_.window.FileTabs().setCurrentIndex(index);
  selecting_ = false;
}

void FileTabs::AddNewTab() {
  records_.push_back({Tr(text::kNewTab), QString()});
  QTabBar& tabs = s_.window.FileTabs();
  // Adding a tab can change the current index, e.g. the first one added, so it is guarded too.
  selecting_ = true;
  const int index = tabs.addTab(Tr(text::kNewTab));
  selecting_ = false;
  Select(index);
  shown_ = index;
  s_.SetCurrentPath(QString());
}

void FileTabs::RegisterFile() {
  QTabBar& tabs = s_.window.FileTabs();
  const QString name = BaseName(s_.CurrentPath());
  const int selected = tabs.currentIndex();
  for (TabRecord& r : records_) {
    // The first record still carrying the new-tab label becomes this file, and the current tab
    // gets its name.
    if (r.name != Tr(text::kNewTab)) continue;
    r.path = s_.CurrentPath();
    r.name = name;
    tabs.setTabText(selected, name);
    if (s_.rebuildPanel) s_.rebuildPanel();
    return;
  }
  // The current tab already shows this file's name.
  if (tabs.tabText(selected) == name) return;
  selecting_ = true;
  const int index = tabs.addTab(name);
  selecting_ = false;
  Select(index);
  shown_ = index;
  records_.push_back({name, s_.CurrentPath()});
  tabs.setTabText(index, name);
  if (s_.rebuildPanel) s_.rebuildPanel();
}

void FileTabs::SwitchTo(int index) {
  // Reselecting the tab already shown, e.g. when a switch is undone, does nothing.
  if (index < 0 || index == shown_) return;
  // A file's text goes back to its own file; a text without one is not
  // dropped without asking.
  if (s_.Loaded() && !s_.AutoSave()) {
    // The file's text could not be saved, so the tab bar goes back.
    Select(shown_);
    return;
  }
  if (!s_.MayDiscardEditorText()) {
    Select(shown_);
    return;
  }
  Select(index);
  ShowSelected();
}

void FileTabs::ShowSelected() {
  QTabBar& tabs = s_.window.FileTabs();
  const int index = tabs.currentIndex();
  shown_ = index;
  const QString label = tabs.tabText(index);
  // An untitled tab shows an empty, unmodified editor.
  if (label == Tr(text::kNewTab)) {
    s_.window.Editor().clear();
    s_.window.Editor().setModified(false);
    s_.SetCurrentPath(QString());
    return;
  }
  for (const TabRecord& r : records_) {
    // The first record with this label gives the path that is loaded.
    if (r.name != label) continue;
    s_.SetCurrentPath(r.path);
    s_.LoadFileIntoEditor(r.path);
    s_.CopyEditorToRunBuffer();
    if (s_.rebuildPanel) s_.rebuildPanel();
    return;
  }
}

void FileTabs::ContextMenu(const QPoint& at) {
  QTabBar& tabs = s_.window.FileTabs();
  const int hit = tabs.tabAt(at);
  if (hit < 0) return;
  const int before = tabs.currentIndex();
  Select(hit);  // shows which tab the menu is for; nothing is loaded
  QMenu menu(&s_.window);
  QAction* close = menu.addAction(Tr(text::kTabClose));
  close->setProperty("commandNumber", menu::TabClose);
  QAction* cancel = menu.addAction(Tr(text::kTabCancel));
  cancel->setProperty("commandNumber", menu::TabCancel);
  // Each action's commandNumber property is set before the menu opens.
  const bool closing = menu.exec(tabs.mapToGlobal(at)) == close;
  // The selection goes back whatever the choice, and nothing is loaded.
  Select(before);
  if (closing) Close(hit);
}

void FileTabs::Close(int index) {
  QTabBar& tabs = s_.window.FileTabs();
  if (index < 0 || index >= tabs.count()) return;
  if (index != shown_) {
    // Another tab's text is on disk already (a switch saved it): it goes,
    // and the editor keeps the text it shows.
    selecting_ = true;
    tabs.removeTab(index);
    // Removing a tab before the shown one moves it one place left, e.g. shown 3 and closing 1
    // makes it 2.
    if (index < shown_) --shown_;
    tabs.setCurrentIndex(shown_);
    selecting_ = false;
    return;
  }
  // The editor's text goes: changes never saved need the user's word, as
  // everywhere else a text is let go.
  if (!s_.MayDiscardEditorText()) return;
  selecting_ = true;
  tabs.removeTab(index);
  selecting_ = false;
  if (tabs.count() == 0) {
    s_.window.Editor().clear();
    s_.window.Editor().setModified(false);
    records_.clear();
    // AddNewTab sets shown_ to the new tab's index.
    shown_ = -1;
    AddNewTab();
    s_.EmptyRunBuffer();
    if (s_.rebuildPanel) s_.rebuildPanel();
    return;
  }
  // The last remaining tab is loaded.
  Select(tabs.count() - 1);
  ShowSelected();
}

}  // namespace oz::ide
