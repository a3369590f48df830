#include "excel/xml_pieces.h"

#include "excel/read_limits.h"
#include "excel/workbook_view.h"

namespace zamru::excel {

namespace {
// A piece is parsed once it holds this much text: small enough that its tree stays a
// few megabytes, large enough that parsing is not dominated by the calls.
constexpr size_t kPieceBytes = size_t{1} << 20;
constexpr size_t kReadBytes = size_t{1} << 18;
constexpr size_t kNone = std::string::npos;
}  // namespace

XmlPieceReader::XmlPieceReader(std::unique_ptr<PartStream> stream, std::string container, int depth)
    : stream_(std::move(stream)), container_(std::move(container)), containerDepth_(depth), depth_(stream_->part()) {}

void XmlPieceReader::broken(const std::string& why) const {
  throw ExcelError("ブック内のXMLが壊れています: " + stream_->part() + " (" + why + ")");
}

bool XmlPieceReader::fill() {
  if (pos_ > kReadBytes) {
    buffer_.erase(0, pos_);
    scan_ -= pos_;
    if (pieceBegin_ != kNone) pieceBegin_ -= pos_, pieceEnd_ -= pos_, childBegin_ -= pos_;
    pos_ = 0;
  }
  const size_t at = buffer_.size();
  buffer_.resize(at + kReadBytes);
  const size_t got = stream_->read(buffer_.data() + at, kReadBytes);
  buffer_.resize(at + got);
  return got > 0;
}

std::optional<XmlTag> XmlPieceReader::nextTag() {
  for (;;) {
    if (auto tag = nextXmlTag(buffer_, scan_, stream_->part())) {
      scan_ = tag->end;
      return tag;
    }
    if (!fill()) return std::nullopt;
  }
}

void XmlPieceReader::keep(size_t end) {
  layout_.append(buffer_, pos_, end - pos_);
  if (layout_.size() > kMaxTreeBytes)
    throw ExcelError("ブック内の部品 " + stream_->part() + " が大きすぎます（行以外の部分が " + std::to_string(kMaxTreeBytes >> 20) +
                     " MB を超えています）。壊れているか、Excel のブックではありません");
  pos_ = scan_ = end;
}

void XmlPieceReader::readHead() {
  while (state_ == State::Head) {
    const auto tag = nextTag();
    if (!tag) {
      if (depth_.current() != 0) broken("途中で終わっています");
      state_ = State::Tail;
      return;
    }
    const int d = depth_.step(*tag);
    keep(tag->end);
    const bool container = d == containerDepth_ && tag->localName() == container_;
    if (container && tag->kind == XmlTag::Open) state_ = State::Children;
    else if (container || (tag->kind == XmlTag::Close && d == 1)) state_ = State::Tail;
  }
}

void XmlPieceReader::parsePiece(pugi::xml_document& piece) {
  const auto result = piece.load_buffer(buffer_.data() + pieceBegin_, pieceEnd_ - pieceBegin_,
                                        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment,
                                        pugi::encoding_utf8);
  if (!result) broken(result.description());
  pos_ = pieceEnd_;
  pieceBegin_ = kNone;
  pieceEnd_ = 0;
}

bool XmlPieceReader::next(pugi::xml_document& piece, const PlainChildren& plain) {
  readHead();
  if (state_ != State::Children) return false;
  piece.reset();
  const int childDepth = containerDepth_ + 1;
  size_t plainBytes = 0;
  for (;;) {
    if (plain && pieceBegin_ == kNone && depth_.current() == containerDepth_) {
      // Between children: the plain ones need no scanning of their tags and no tree.
      bool more = false;
      const size_t took = plain(std::string_view(buffer_).substr(scan_), more);
      scan_ += took;
      pos_ = scan_;
      plainBytes += took;
      if (plainBytes >= kPieceBytes) return true;
      // A child cut short is read on with more text, unless it is already larger than
      // a tree may be: the tags are then scanned, which refuses it.
      if (more && buffer_.size() - scan_ <= kMaxTreeBytes && fill()) continue;
    }
    const auto tag = nextTag();
    if (!tag) broken("途中で終わっています");
    const int d = depth_.step(*tag);
    if (tag->kind == XmlTag::Close && d == containerDepth_) {
      // The container closes; its close tag and what follows belong to the layout.
      state_ = State::Tail;
      const bool gathered = pieceBegin_ != kNone;
      if (gathered) parsePiece(piece);
      pos_ = tag->begin;
      keep(tag->end);
      return gathered || plainBytes > 0;
    }
    if (tag->kind == XmlTag::Open && d == childDepth) childBegin_ = tag->begin;
    // One child becomes one tree whatever its size: a row of a million empty elements
    // would take gigabytes as nodes.
    const bool inChild = depth_.current() > containerDepth_ || (tag->kind == XmlTag::Close && d == childDepth);
    if (inChild && scan_ - childBegin_ > kMaxTreeBytes)
      throw ExcelError("ブック内の部品 " + stream_->part() + " の一つの行（要素）が大きすぎます（" + std::to_string(kMaxTreeBytes >> 20) +
                       " MB を超えています）。壊れているか、Excel のブックではありません");
    if (d != childDepth || tag->kind == XmlTag::Other) {
      // Text, comments and the insides of children; between children nothing is kept.
      if (pieceBegin_ == kNone && depth_.current() == containerDepth_) pos_ = scan_;
      continue;
    }
    if (pieceBegin_ == kNone) pieceBegin_ = tag->begin;
    if (tag->kind == XmlTag::Open) continue;
    pieceEnd_ = tag->end;  // a child is whole
    // With a plain reader, a child it did not take is a tree of its own, so that the
    // children keep their order.
    if (plain || pieceEnd_ - pieceBegin_ >= kPieceBytes) {
      parsePiece(piece);
      return true;
    }
  }
}

std::string XmlPieceReader::layout() {
  readHead();
  if (state_ != State::Tail) broken("子要素が読み終わっていません");
  keep(buffer_.size());
  while (fill()) keep(buffer_.size());
  return std::move(layout_);
}

}  // namespace zamru::excel
