#pragma once
// A host for tests: keeps every status text and message, answers with a scripted reply.
#include <deque>
#include <string>
#include <vector>

#include "host/host.h"

namespace zamru::test {

struct RecordedMessage {
  MessageIcon icon;
  std::string title;
  std::string text;
  MessageButtons buttons;
};

class RecordingHost : public Host {
 public:
  std::vector<std::pair<int, std::string>> statuses;  // (panel, text) in order
  std::vector<RecordedMessage> messages;
  std::vector<std::filesystem::path> opened;
  std::deque<MessageAnswer> answers;  // replies to questions, in order; default Yes/Ok

  void setStatus(int panel, const std::string& text) override { statuses.emplace_back(panel, text); }
  MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                        MessageButtons buttons) override {
    messages.push_back({icon, title, text, buttons});
    if (!answers.empty()) {
      const auto a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok : MessageAnswer::Yes;
  }
  void openDocument(const std::filesystem::path& file) override { opened.push_back(file); }

  // Texts shown in one panel, in order.
  std::vector<std::string> panel(int n) const {
    std::vector<std::string> out;
    for (const auto& [p, t] : statuses)
      if (p == n) out.push_back(t);
    return out;
  }
};

}  // namespace zamru::test
