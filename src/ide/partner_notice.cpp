/*
 * Shows the partner notice when the stored flag allows it, and stores whether its check box was
 * left checked, so that answer decides the next start.
 */
#include "ide/partner_notice.h"

#include <QSettings>
#include <QStringList>

#include "ide/ide_texts.h"
#include "ide/prompts.h"

namespace oz::ide {

namespace {
constexpr const char* kKey = "notice/showAtStartUp";
}

void ShowPartnerNoticeIfDue(Prompts& prompts, QSettings& settings, QWidget* parent) {
  // Defaults to true, so a start with nothing stored shows the notice.
  if (!settings.value(kKey, true).toBool()) return;
  QStringList lines;
  for (const char* line : text::kNoticeLines) lines << Tr(line);
  // The contact address is appended to the last line of the notice.
  lines.last() += Tr(text::kContactAddress);
  // Shown once unless the user asks to see it again.
  const bool again = prompts.NoticeWithOptOut(parent, Tr(text::kNoticeTitle), lines.join('\n'), false);
  settings.setValue(kKey, again);
}

}  // namespace oz::ide
