#pragma once
// The host of `zamru-util --convert`: the label's stage texts on standard output, the
// message boxes' texts on standard error.
#include <iosfwd>

#include "host/host.h"

namespace zamru::convert {

class ConsoleHost : public Host {
 public:
  ConsoleHost(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
  void setStatus(int panel, const std::string& text) override;
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons = MessageButtons::Ok) override;

 private:
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace zamru::convert
