// New, Open and Save from the menu and the toolbar.
#pragma once

#include <QString>

namespace oz::ide {

class Session;
class FileTabs;

class FileCommands {
 public:
  FileCommands(Session& session, FileTabs& tabs);

  void New(bool fromToolbar);
  // Asks for a file, as the menu's or the toolbar's Open.
  void Open(bool fromToolbar);
  // Opens `path` as the menu's Open does after its dialog; false when the
  // user kept unsaved text or the file could not be read.
  bool OpenPath(const QString& path);
  // Saves to the text's own file; asks for one when it has none.
  void Save();
  // Asks where to save, as the language's Save always did.
  void SaveAs();

 private:
  bool Load(const QString& path);

  Session& s_;
  FileTabs& tabs_;
};

}  // namespace oz::ide
