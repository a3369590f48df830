#pragma once
// What a downloaded file must be before it replaces an installed one, beyond its published
// hash: the program an executable for this computer, the workbooks zip packages of a
// spreadsheet. Each check gives a Japanese reason when it fails.
#include <QByteArray>
#include <QString>

namespace zamru::update {

// The file's first bytes (at least the 64 of an ELF header): an ELF executable of the same
// class, byte order and machine as the running program.
bool isProgramForThisComputer(const QByteArray& head, QString* reason);

// A zip package that opens whole and holds "[Content_Types].xml", as every .xlsx does.
bool isWorkbookPackage(const QString& path, QString* reason);

}  // namespace zamru::update
