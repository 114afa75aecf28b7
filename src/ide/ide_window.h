// The IDE window: menu bar, toolbar, file tabs, the subroutine panel, the
// code editor, the output box (with the hidden run buffer behind it) and the
// status bar.  It builds and places them; what the commands do lives in the
// small feature classes attached to it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabBar;
class QToolBar;

namespace oz::ide {

class EditorLook;
class Prompts;
class ScriptEditor;
class ScriptLexer;
class StatusBar;

class IdeWindow final : public QMainWindow {
 public:
  explicit IdeWindow(Prompts& prompts, QWidget* parent = nullptr);
  ~IdeWindow() override;

  ScriptEditor& Editor() const { return *editor_; }
  ScriptLexer& Lexer() const { return *lexer_; }
  EditorLook& Look() const { return *look_; }
  QPlainTextEdit& RunBuffer() const { return *runBuffer_; }
  QPlainTextEdit& OutputBox() const { return *outputBox_; }
  QListWidget& SubPanel() const { return *subPanel_; }
  QLabel& SubPanelHeader() const { return *panelHeader_; }
  QTabBar& FileTabs() const { return *fileTabs_; }
  QToolBar& Toolbar() const { return *toolbar_; }
  StatusBar& Status() const { return *status_; }
  QWidget& Client() const { return *client_; }
  Prompts& prompts() const { return prompts_; }

  // The action of a menu item or toolbar button, by its number; null if none.
  QAction* MenuAction(int number) const;
  QAction* ToolAction(int number) const;

  // The output box's text, on the background of its tone: quiet, a run that
  // started from the toolbar ("OK..."), or an error.
  enum class Tone { Quiet, Ok, Error };
  void SetOutput(const QString& text, Tone tone);
  Tone OutputTone() const { return tone_; }

  // The dark look of the window's own widgets (the editor's is EditorLook's).
  void SetDarkLook(bool dark);
  bool DarkLook() const { return dark_; }

  // The title: "OZivir:" and the path of the file in the editor.
  void SetTitlePath(const QString& path);

  // Whether a script window is open, and how to end its run: quitting asks
  // first while one is.
  void SetScriptWindowGuard(std::function<bool()> isOpen, std::function<void()> stop);
  // Whether the editor's text may go: false keeps the IDE open.
  void SetUnsavedGuard(std::function<bool()> mayDiscard) { mayDiscard_ = std::move(mayDiscard); }
  // Called once the window has agreed to close (to remember its place).
  void SetBeforeClose(std::function<void()> f) { beforeClose_ = std::move(f); }

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildClient();
  void BuildMenus();
  void BuildToolbar();
  void ApplyColors();

  Prompts& prompts_;
  QWidget* client_ = nullptr;
  ScriptEditor* editor_ = nullptr;
  ScriptLexer* lexer_ = nullptr;
  std::unique_ptr<EditorLook> look_;
  QPlainTextEdit* runBuffer_ = nullptr;
  QPlainTextEdit* outputBox_ = nullptr;
  QListWidget* subPanel_ = nullptr;
  QLabel* panelHeader_ = nullptr;
  QTabBar* fileTabs_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  StatusBar* status_ = nullptr;
  std::map<int, QAction*> menuActions_, toolActions_;
  std::function<bool()> scriptWindowOpen_;
  std::function<void()> stopScript_;
  std::function<bool()> mayDiscard_;
  std::function<void()> beforeClose_;
  Tone tone_ = Tone::Quiet;
  bool dark_ = false;
};

}  // namespace oz::ide
