#pragma once
// Whether the desktop has a program for a kind of file, asked before handing a file over:
// the desktop's opener starts in the background and, when nothing opens the file, only
// writes a line where nobody sees it, so the user would be left waiting for a window that
// never comes.
#include <QString>

namespace zamru::qt {

// True when an installed program declares that it opens files of `file`'s kind (a folder
// counts as the kind "inode/directory"), by the freedesktop.org lists: the default and
// added programs of mimeapps.list, and the kinds named in the programs' .desktop files.
bool desktopHasProgramFor(const QString& file);

}  // namespace zamru::qt
