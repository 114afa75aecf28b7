/*
 * Builds the IDE's main window. A client area below the menu bar places the toolbar, the sub panel
 * and its header, the file tabs, the script editor, the output box and the run buffer. The menu
 * bar and toolbar are generated from the command tables, and each action carries the properties
 * commandSpace and commandNumber and is kept in a map keyed by its number, so other code finds it
 * through MenuAction or ToolAction. The colours depend on two inputs, the dark flag and the output
 * tone, and ApplyColors recomputes all of them whenever either one changes. Closing checks unsaved
 * text first, then asks about a running script, and runs the before-close hook last.
 */
#include "ide/ide_window.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include "ide/client_layout.h"
#include "ide/editor/editor_look.h"
#include "ide/icons.h"
#include "ide/ide_commands.h"
#include "ide/ide_texts.h"
#include "ide/prompts.h"
#include "ide/editor/script_editor.h"
#include "ide/editor/script_lexer.h"
#include "ide/status_bar.h"

namespace oz::ide {

namespace {

QColor Rgb(int r, int g, int b) { return QColor(r, g, b); }

// The nearest installed face to one the IDE asks for by name.
QFont Face(const char* family, int points, QFont::StyleHint hint) {
  // Qt substitutes another family when the named one is not installed, and the style hint steers
  // that choice; TypeWriter, for example, leans towards a monospaced face.
  QFont f(QString::fromLatin1(family), points);
  f.setStyleHint(hint);
  return f;
}

// Only the Text and Base roles change, the colours a text widget uses for its letters and its
// background; every other role of the widget stays as it was.
void Colour(QWidget& w, const QColor& text, const QColor& base) {
  QPalette p = w.palette();
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Base, base);
  w.setPalette(p);
}

// Everything below the menu bar: it places its children at every resize and
// draws the window's background and the line under the toolbar.
class ClientArea final : public QWidget {
 public:
  // The light background set here is the same one ApplyColors sets for the light look, which the
  // window's constructor applies right after building the client.
  explicit ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Client"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Rgb(221, 220, 230));
    setPalette(p);
  }

  // BuildClient fills all eight pointers after construction, and resizeEvent dereferences every
  // one of them, so none may still be null when the first resize arrives.
  QWidget* toolbar = nullptr;
  QWidget* header = nullptr;
  QWidget* panel = nullptr;
  QWidget* tabs = nullptr;
  QWidget* editor = nullptr;
  QWidget* outputBox = nullptr;
  QWidget* runBuffer = nullptr;
  QWidget* status = nullptr;

 protected:
  // Every child's rectangle comes from LayOut for the new size. The output box and the run buffer
  // get the same rectangle and overlap, and since the run buffer starts hidden, the output box is
  // what shows.
  void resizeEvent(QResizeEvent* e) override {
    const ClientLayout l = LayOut(size());
    toolbar->setGeometry(l.toolbar);
    header->setGeometry(l.panelHeader);
    panel->setGeometry(l.panel);
    tabs->setGeometry(l.tabs);
    editor->setGeometry(l.editor);
    outputBox->setGeometry(l.outputBox);
    runBuffer->setGeometry(l.outputBox);
    status->setGeometry(l.status);
    QWidget::resizeEvent(e);
  }

  // Draws a darker line at the toolbar's bottom edge and a near-white line one pixel below it.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Rgb(182, 182, 192));
    p.drawLine(0, kToolbarHeight, width(), kToolbarHeight);
    p.setPen(Rgb(250, 250, 250));
    p.drawLine(0, kToolbarHeight + 1, width(), kToolbarHeight + 1);
  }
};

}  // namespace

// The order of the steps matters: BuildToolbar adds to toolbar_ and ApplyColors touches client_,
// toolbar_ and the text boxes, so BuildClient has to run before both.
IdeWindow::IdeWindow(Prompts& prompts, QWidget* parent) : QMainWindow(parent), prompts_(prompts) {
  setObjectName(QStringLiteral("IdeWindow"));
  SetTitlePath(QString());
  setWindowIcon(AppIcon());
  BuildClient();
  BuildMenus();
  BuildToolbar();
  ApplyColors();
  resize(640, 480);
  // Centres the 640×480 window on the primary screen's available area. For example, an area of
  // 1920×1040 centred at (960,520) puts the window's top-left corner at (640,280). With no primary
  // screen, Qt's own placement stays.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
}

IdeWindow::~IdeWindow() = default;

// Every widget made here has the client as its parent, so Qt deletes them along with the window.
// The client's pointer fields are set at the end, once all the widgets exist.
void IdeWindow::BuildClient() {
  auto* client = new ClientArea(this);
  client_ = client;
  setCentralWidget(client);

  // Starts hidden; the output box shares its rectangle.
  runBuffer_ = new QPlainTextEdit(client);
  runBuffer_->setObjectName(QStringLiteral("RunBuffer"));
  runBuffer_->setAccessibleName(QStringLiteral("RunBuffer"));
  runBuffer_->setFont(Face("Courier New", 10, QFont::TypeWriter));
  runBuffer_->document()->setDocumentMargin(10);
  runBuffer_->hide();

  // Read-only, and it starts with the ready text; SetOutput replaces the text and sets its tone.
  outputBox_ = new QPlainTextEdit(client);
  outputBox_->setObjectName(QStringLiteral("OutputBox"));
  outputBox_->setAccessibleName(QStringLiteral("OutputBox"));
  outputBox_->setReadOnly(true);
  outputBox_->setFont(Face("Courier New", 10, QFont::TypeWriter));
  outputBox_->setPlainText(Tr(text::kReady));

  editor_ = new ScriptEditor(client);
  editor_->setObjectName(QStringLiteral("Editor"));
  editor_->setAccessibleName(QStringLiteral("Editor"));
  // The editor holds a script's bytes as they are; whether it reads them as
  // UTF-8 or Latin-1 is each document's own (the session sets it).
  editor_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  // The horizontal scroll bar follows the longest line seen, instead of a
  // fixed 2000 pixels.
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1UL);
  editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1UL);
  lexer_ = new ScriptLexer(editor_);
  editor_->setLexer(lexer_);
  subPanel_ = new QListWidget(client);
  subPanel_->setObjectName(QStringLiteral("SubPanel"));
  subPanel_->setAccessibleName(QStringLiteral("SubPanel"));
  subPanel_->setFont(Face("MS Sans Serif", 8, QFont::SansSerif));
  subPanel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Colour(*subPanel_, Qt::black, Rgb(243, 242, 214));
  // look_ holds references to the editor and the sub panel. As a member, it is destroyed before
  // QWidget's destructor deletes the child widgets, so those references stay valid for its whole
  // life.
  look_ = std::make_unique<EditorLook>(*editor_, *subPanel_);
  look_->Configure();

  panelHeader_ = new QLabel(Tr(text::kPanelHeader), client);
  panelHeader_->setObjectName(QStringLiteral("SubPanelHeader"));
  panelHeader_->setAccessibleName(QStringLiteral("SubPanelHeader"));
  panelHeader_->setFont(Face("MS Sans Serif", 8, QFont::SansSerif));
  panelHeader_->setIndent(5);

  // Starts with one tab, labelled as a new untitled text.
  fileTabs_ = new QTabBar(client);
  fileTabs_->setObjectName(QStringLiteral("FileTabs"));
  fileTabs_->setAccessibleName(QStringLiteral("FileTabs"));
  fileTabs_->setFont(Face("MS Sans Serif", 8, QFont::SansSerif));
  fileTabs_->setDrawBase(false);
  fileTabs_->setExpanding(false);
  fileTabs_->addTab(Tr(text::kNewTab));

  status_ = new StatusBar(client);

  // A child of the client rather than a toolbar added to the QMainWindow, so its place comes only
  // from ClientArea's layout; with moving and floating off, the user cannot drag it away.
  toolbar_ = new QToolBar(client);
  toolbar_->setObjectName(QStringLiteral("Toolbar"));
  toolbar_->setAccessibleName(QStringLiteral("Toolbar"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(20, 20));
  toolbar_->setAutoFillBackground(true);

  client->toolbar = toolbar_;
  client->header = panelHeader_;
  client->panel = subPanel_;
  client->tabs = fileTabs_;
  client->editor = editor_;
  client->outputBox = outputBox_;
  client->runBuffer = runBuffer_;
  client->status = status_;
}

// popups maps each popup title to its QMenu and creates the menu the first time a title appears,
// so rows with the same title join one menu in table order. For example, the first "&File" row
// creates the File menu and the nine "&File" rows after it reuse that menu. The keys view the
// static table, so they stay valid.
void IdeWindow::BuildMenus() {
  std::map<std::string_view, QMenu*> popups;
  for (const MenuItem& item : MenuTable()) {
    QMenu*& popup = popups[item.popup];
    if (!popup) popup = menuBar()->addMenu(QString::fromUtf8(item.popup.data(), qsizetype(item.popup.size())));
    const QString label = QString::fromUtf8(item.text.data(), qsizetype(item.text.size()));
    // A submenu row gets an empty QMenu, and that menu's own action is the one stored, so other
    // code can reach and fill the submenu through MenuAction.
    QAction* a = item.submenu ? popup->addMenu(label)->menuAction() : popup->addAction(label);
    a->setProperty("commandSpace", QStringLiteral("menu"));
    a->setProperty("commandNumber", item.number);
    // A standard key can map to no keys at all on a desktop; only then does the row's own shortcut
    // apply. Save As, for example, gets Ctrl+Shift+S only where the desktop defines no SaveAs key.
    if (item.standardKey != 0) a->setShortcuts(static_cast<QKeySequence::StandardKey>(item.standardKey));
    if (a->shortcuts().isEmpty() && !item.shortcut.empty())
      a->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut.data(), qsizetype(item.shortcut.size()))));
    // Keyed by number, so two rows with the same number would leave only the later action
    // reachable.
    menuActions_[item.number] = a;
  }
  // Quitting goes through close(), so it passes through closeEvent and its questions like any
  // other close.
  connect(MenuAction(menu::Quit), &QAction::triggered, this, &QWidget::close);
}

void IdeWindow::BuildToolbar() {
  for (const ToolSlot& slot : ToolbarTable()) {
    // A slot numbered 0 makes a separator and no action, so no number 0 ever enters toolActions_.
    if (slot.number == 0) {
      toolbar_->addSeparator();
      continue;
    }
    const QString tip = QString::fromUtf8(slot.tooltip.data(), qsizetype(slot.tooltip.size()));
    QAction* a = toolbar_->addAction(ToolIcon(slot), tip);
    a->setToolTip(tip);
    a->setProperty("commandSpace", QStringLiteral("toolbar"));
    a->setProperty("commandNumber", slot.number);
    if (QWidget* button = toolbar_->widgetForAction(a)) {
      button->setAccessibleName(tip);
      // The object name carries the slot's number; Run, for example, becomes "Tool19".
      button->setObjectName(QStringLiteral("Tool%1").arg(slot.number));
    }
    toolActions_[slot.number] = a;
  }
  // Run needs a file: it is enabled once one is opened or saved, and while
  // it is greyed its tooltip says why and what runs the text instead.
  QAction* run = ToolAction(tool::Run);
  // The tooltip from the table is captured once, so it can be put back whenever Run is enabled
  // again.
  const QString runTip = run->toolTip();
  connect(run, &QAction::enabledChanged, this, [this, run, runTip](bool enabled) {
    const QString why = enabled ? QString() : Tr(text::kRunNeedsFile);
    run->setToolTip(enabled ? runTip : why);
    if (QWidget* button = toolbar_->widgetForAction(run)) button->setAccessibleDescription(why);
  });
  // The action starts enabled, so disabling it after the connection fires enabledChanged once, and
  // the greyed tooltip and description are in place from the start.
  run->setEnabled(false);
}

// Stores the tone and reapplies every colour, since the output box's colours depend on both the
// tone and the look.
void IdeWindow::SetOutput(const QString& text, Tone tone) {
  outputBox_->setPlainText(text);
  tone_ = tone;
  ApplyColors();
}

void IdeWindow::SetDarkLook(bool dark) {
  dark_ = dark;
  ApplyColors();
}

void IdeWindow::ApplyColors() {
  // The light look is the IDE's own; the dark one keeps every part apart
  // with readable text.
  const QPalette base = dark_ ? DarkPalette() : QApplication::palette();
  // The whole window takes the base palette first; the client, the toolbar and the text boxes then
  // get their own roles set on copies of it.
  setPalette(base);
  QPalette client = base;
  client.setColor(QPalette::Window, dark_ ? Rgb(40, 41, 47) : Rgb(221, 220, 230));
  client_->setPalette(client);
  QPalette bar = base;
  bar.setColor(QPalette::Window, dark_ ? Rgb(50, 51, 58) : Rgb(220, 220, 230));
  toolbar_->setPalette(bar);
  // The header's background, border and text colour come from a style sheet rather than from its
  // palette.
  panelHeader_->setStyleSheet(dark_ ? QStringLiteral("QLabel { background: rgb(50,51,58); border: 1px solid rgb(90,90,104); "
                                                     "color: rgb(220,220,220); }")
                                    : QStringLiteral("QLabel { background: rgb(220,220,230); border: 1px solid "
                                                     "rgb(131,121,141); color: black; }"));
  // The run buffer's text is red in the light look and light red in the dark one.
  Colour(*runBuffer_, dark_ ? Rgb(255, 140, 140) : Rgb(200, 0, 0), dark_ ? Rgb(30, 31, 36) : Rgb(252, 253, 255));
  // An error stays pink in both looks, with dark text on it.
  switch (tone_) {
    // The error colour ignores dark_, so an error reads the same in both looks.
    case Tone::Error: Colour(*outputBox_, Qt::black, Rgb(255, 150, 150)); break;
    case Tone::Ok:
      Colour(*outputBox_, dark_ ? Rgb(220, 220, 220) : Qt::black, dark_ ? Rgb(44, 46, 38) : Rgb(245, 242, 214));
      break;
    case Tone::Quiet:
      Colour(*outputBox_, dark_ ? Rgb(220, 220, 220) : Qt::black, dark_ ? Rgb(30, 31, 36) : Rgb(243, 242, 214));
      break;
  }
}

// Returns null for a number that is not in the menu table. The connect in BuildMenus dereferences
// the result directly, which holds only because Quit is a row of the table.
QAction* IdeWindow::MenuAction(int number) const {
  auto it = menuActions_.find(number);
  return it == menuActions_.end() ? nullptr : it->second;
}

QAction* IdeWindow::ToolAction(int number) const {
  auto it = toolActions_.find(number);
  return it == toolActions_.end() ? nullptr : it->second;
}

// With the path "a.obx", the title is the prefix followed by "a.obx[*]".
void IdeWindow::SetTitlePath(const QString& path) {
  // "[*]" shows as the desktop's modified mark while the text has changes.
  setWindowTitle(Tr(text::kTitlePrefix) + path + QStringLiteral("[*]"));
}

// Either function may be empty, and closeEvent checks each one before it calls it.
void IdeWindow::SetScriptWindowGuard(std::function<bool()> isOpen, std::function<void()> stop) {
  scriptWindowOpen_ = std::move(isOpen);
  stopScript_ = std::move(stop);
}

void IdeWindow::closeEvent(QCloseEvent* e) {
  // Unsaved text first: a user who cancels there keeps the running script too.
  if (mayDiscard_ && !mayDiscard_()) {
    e->ignore();
    return;
  }
  // Asked only while a script's window is open; No ignores the close, so both the text and the run
  // stay as they are.
  if (scriptWindowOpen_ && scriptWindowOpen_()) {
    if (!prompts_.AskYesNo(this, Tr(text::kQuitTitle), Tr(text::kQuitWhileRunning))) {
      e->ignore();
      return;
    }
    // The script is stopped only after the user has agreed, and before the close is accepted.
    if (stopScript_) stopScript_();
  }
  // Reached only once both checks have passed, so the hook runs only for a close that is about to
  // happen.
  if (beforeClose_) beforeClose_();
  e->accept();
}

}  // namespace oz::ide
