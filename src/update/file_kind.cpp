/*
 * Checks the kind of a downloaded file. An executable is judged by comparing its ELF header with
 * the running program's own header, and a workbook by opening it with libzip and looking for the
 * package's content-types entry. Both checks put a Japanese reason into an optional pointer.
 */
#include "update/file_kind.h"

#include <elf.h>
#include <zip.h>

#include <QFile>
#include <cstring>

namespace zamru::update {

namespace {

// The header of the running program: what an executable for this computer looks like.
bool ownHeader(Elf64_Ehdr& own) {
  // On Linux, /proc/self/exe is the link to the running program's file.
  QFile self(QStringLiteral("/proc/self/exe"));
  if (!self.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = self.read(sizeof own);
  if (head.size() != static_cast<qsizetype>(sizeof own)) return false;
  std::memcpy(&own, head.constData(), sizeof own);
  return true;
}

}  // namespace

bool isProgramForThisComputer(const QByteArray& head, QString* reason) {
  auto refuse = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  // Class, byte order and machine sit at the same offsets in 32- and 64-bit headers.
  Elf64_Ehdr h{};
  // At least sizeof(Elf64_Ehdr), 64 bytes, is required even for a 32-bit file, whose header is
  // only 52 bytes.
  if (head.size() < static_cast<qsizetype>(sizeof h) || std::memcmp(head.constData(), ELFMAG, SELFMAG) != 0)
    return refuse(QStringLiteral("プログラム（ELF 形式の実行ファイル）ではありません"));
  std::memcpy(&h, head.constData(), sizeof h);
  Elf64_Ehdr own{};
  if (!ownHeader(own)) return refuse(QStringLiteral("動いているプログラムの形式を確かめられません"));
  // For example, an x86-64 program refuses an aarch64 file.
  if (h.e_ident[EI_CLASS] != own.e_ident[EI_CLASS] || h.e_ident[EI_DATA] != own.e_ident[EI_DATA] ||
      h.e_machine != own.e_machine)
    return refuse(QStringLiteral("このコンピューター用のプログラムではありません"));
  // ET_DYN also admits position-independent executables.
  if (h.e_type != ET_EXEC && h.e_type != ET_DYN)
    return refuse(QStringLiteral("実行できるプログラムではありません"));
  return true;
}

bool isWorkbookPackage(const QString& path, QString* reason) {
  int error = 0;
  // ZIP_CHECKCONS makes libzip check the archive's consistency as it opens, so a damaged archive
  // fails here.
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip) {
    if (reason) *reason = QStringLiteral("Excel ブック（zip 形式）ではありません");
    return false;
  }
  const bool hasTypes = zip_name_locate(zip, "[Content_Types].xml", 0) >= 0;
  zip_discard(zip);
  if (!hasTypes && reason) *reason = QStringLiteral("Excel ブックではありません（[Content_Types].xml がありません）");
  return hasTypes;
}

}  // namespace zamru::update
