#pragma once
// An XML part read a piece at a time: the children of one container element (the
// <sheetData> of a sheet, the root of the shared strings) come as small trees of whole
// elements, while the rest of the part - its layout - is kept as text. A sheet of a
// million rows never becomes a tree of a million rows, and a part is read only as far
// as its reader asks.
#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "excel/xml_scan.h"
#include "excel/zip_package.h"

namespace zamru::excel {

class XmlPieceReader {
 public:
  // The container is the first element named `container` (local name) at `depth`
  // (the root is at depth 1).
  XmlPieceReader(std::unique_ptr<PartStream> stream, std::string container, int depth);
  // Reads children straight from the text, without a tree: given the text from where
  // the next child starts (maybe after blanks), takes whole children from its start and
  // returns how many bytes it took; sets `more` when the text ended inside a child, and
  // stops before a child it does not read, which then comes as a tree.
  using PlainChildren = std::function<size_t(std::string_view text, bool& more)>;
  // The next children of the container: those `plain` takes, and the others as one tree
  // (parsed as a fragment; empty when all were taken). False once all have come. Throws
  // ExcelError naming the part when it is not well-formed.
  bool next(pugi::xml_document& piece, const PlainChildren& plain = {});
  // After next() returned false: the whole part without the children (the container
  // empty, or absent when the part has none). Throws ExcelError beyond kMaxTreeBytes.
  std::string layout();
  const std::string& part() const { return stream_->part(); }

 private:
  enum class State { Head, Children, Tail };
  bool fill();
  std::optional<XmlTag> nextTag();
  void keep(size_t end);
  void readHead();
  void parsePiece(pugi::xml_document& piece);
  [[noreturn]] void broken(const std::string& why) const;

  std::unique_ptr<PartStream> stream_;
  std::string container_;
  int containerDepth_;
  State state_ = State::Head;
  std::string buffer_;
  size_t pos_ = 0;   // the text before it is used up (kept or parsed)
  size_t scan_ = 0;  // where the next tag is looked for
  size_t pieceBegin_ = std::string::npos, pieceEnd_ = 0;  // the children gathered so far
  size_t childBegin_ = 0;  // the child being read
  XmlDepth depth_;
  std::string layout_;
};

}  // namespace zamru::excel
