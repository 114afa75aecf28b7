// The partner notice: shown at the first start, and after that only while
// the user leaves its "Show at start-up" box checked.  Never a box that
// blocks every start.
#pragma once

class QSettings;
class QWidget;

namespace oz::ide {

class Prompts;

// Shows the notice if the settings ask for it, and remembers the answer.
void ShowPartnerNoticeIfDue(Prompts& prompts, QSettings& settings, QWidget* parent = nullptr);

}  // namespace oz::ide
