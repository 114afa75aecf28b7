// Where the IDE finds its own data files: beside the program in the build
// tree, in ../share/orlozivir when installed; never in the current folder.
#pragma once

#include <QString>

namespace oz::ide {

// The path of data file `name` (a file or folder): the first of the two
// places that has it, or the installed place when neither does.
QString DataPath(const QString& name);

}  // namespace oz::ide
