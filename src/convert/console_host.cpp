/*
 * Writes stage texts to the output stream and message texts to the error stream, ignores panel,
 * icon and buttons, and always answers Ok.
 */
#include "convert/console_host.h"

#include <ostream>

namespace zamru::convert {

void ConsoleHost::setStatus(int panel, const std::string& text) {
  if (!text.empty()) out_ << text << std::endl;
}

MessageAnswer ConsoleHost::message(MessageIcon, const std::string& title, const std::string& text,
                                   MessageButtons) {
  err_ << title << ": " << text << std::endl;
  return MessageAnswer::Ok;
}

}  // namespace zamru::convert
