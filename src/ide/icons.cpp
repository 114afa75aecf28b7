#include "ide/icons.h"

#include "ide/ide_commands.h"

// Our pictures are compiled into the program as Qt resources.
static void InitIdeIcons() { Q_INIT_RESOURCE(ide_icons); }

namespace oz::ide {

namespace {

QIcon Own(std::string_view name) {
  static const bool once = (InitIdeIcons(), true);
  (void)once;
  return QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(name.data(), qsizetype(name.size()))));
}

}  // namespace

QIcon ToolIcon(const ToolSlot& slot) {
  const QString theme = QString::fromLatin1(slot.themeIcon.data(), qsizetype(slot.themeIcon.size()));
  return QIcon::fromTheme(theme, Own(slot.ownIcon));
}

QIcon AppIcon() { return Own("ozivir"); }

}  // namespace oz::ide
