#include "ide/documents/file_tabs.h"

#include <QAction>
#include <QMenu>
#include <QTabBar>

#include "ide/documents/session.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/ide_window.h"

namespace oz::ide {


FileTabs::FileTabs(Session& session) : s_(session) {
  QTabBar& tabs = s_.window.FileTabs();
  tabs.setTabsClosable(true);
  tabs.setMovable(false);
  connect(&tabs, &QTabBar::currentChanged, this, [this](int index) {
    if (!syncing_) SwitchTo(index);
  });
  connect(&tabs, &QTabBar::tabCloseRequested, this, [this](int index) { Close(index); });
  tabs.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&tabs, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ContextMenu(at); });
  connect(&s_, &Session::documentOpened, this, [this](int index) {
    syncing_ = true;
    s_.window.FileTabs().insertTab(index, s_.Label(index));
    syncing_ = false;
  });
  connect(&s_, &Session::documentClosed, this, [this](int index) {
    syncing_ = true;
    s_.window.FileTabs().removeTab(index);
    syncing_ = false;
  });
  connect(&s_, &Session::documentSwitched, this, &FileTabs::Sync);
  connect(&s_, &Session::labelsChanged, this, &FileTabs::Sync);
  for (QAction* close : {s_.window.MenuAction(menu::CloseFile)})
    connect(close, &QAction::triggered, this, [this] { Close(s_.CurrentIndex()); });
  Sync();
}

void FileTabs::Sync() {
  QTabBar& tabs = s_.window.FileTabs();
  syncing_ = true;
  while (tabs.count() < s_.Count()) tabs.addTab(QString());
  while (tabs.count() > s_.Count()) tabs.removeTab(tabs.count() - 1);
  for (int i = 0; i < s_.Count(); ++i) {
    const QString label = s_.Label(i) + (s_.Modified(i) ? QStringLiteral("*") : QString());
    if (tabs.tabText(i) != label) tabs.setTabText(i, label);
    const QString where = s_.Doc(i).path.isEmpty() ? Tr(text::kNewTab) : s_.Doc(i).path;
    tabs.setTabToolTip(i, where);
  }
  tabs.setCurrentIndex(s_.CurrentIndex());
  syncing_ = false;
}

void FileTabs::AddNewTab() { s_.NewDocument(); }

void FileTabs::SwitchTo(int index) {
  s_.SwitchTo(index);
  Sync();  // a switch the session did not make shows the tab it stayed on
}

bool FileTabs::Close(int index) {
  const bool closed = s_.Close(index);
  Sync();
  return closed;
}

void FileTabs::ContextMenu(const QPoint& at) {
  QTabBar& tabs = s_.window.FileTabs();
  const int hit = tabs.tabAt(at);
  if (hit < 0) return;
  QMenu menu(&s_.window);
  QAction* close = menu.addAction(Tr(text::kTabClose));
  close->setProperty("commandNumber", menu::TabClose);
  QAction* cancel = menu.addAction(Tr(text::kTabCancel));
  cancel->setProperty("commandNumber", menu::TabCancel);
  if (menu.exec(tabs.mapToGlobal(at)) == close) Close(hit);
}

}  // namespace oz::ide
