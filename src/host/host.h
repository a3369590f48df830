#pragma once
// The one way the core talks to the person at the screen. The window implements it with
// the status bar and message boxes, the command line with a progress line and stderr,
// the tests with a recorder that keeps every text.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zamru {

// The person at the screen stopped the job ("中止"). Thrown out of Host::progress or
// Host::checkCancel and caught where the job started; what the job would have replaced
// (the site, the working copy) stays as it was.
struct JobCancelled : std::runtime_error {
  JobCancelled() : std::runtime_error("中止しました。") {}
};

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Host {
 public:
  virtual ~Host() = default;

  // Status panels 1 to 3: 1 a stage text, 2 a record number or sub-stage, 3 a counter.
  virtual void setStatus(int panel, const std::string& text) = 0;
  // A message box. Texts may hold "\n" where the old program put a carriage return.
  virtual MessageAnswer message(MessageIcon icon, const std::string& title, const std::string& text,
                                MessageButtons buttons = MessageButtons::Ok) = 0;
  // The hourglass pointer while long work runs.
  virtual void setBusy(bool busy) {}
  // A finished workbook: hand it to the user's spreadsheet program.
  virtual void openDocument(const std::filesystem::path& file) {}
  // Item 19: put the spreadsheet program in front after opening.
  virtual void bringDocumentToFront() {}
  // Progress of long jobs (0..total); the command line draws a bar from it, the window a
  // progress dialog. Long work calls it (or checkCancel) at each record: a host that lets
  // the user stop the job throws JobCancelled from either.
  virtual void progress(long done, long total) {}
  virtual void checkCancel() {}
  // A finished document is being written to `file`; nothing more is reported until it is
  // there, and the job can no longer be stopped.
  virtual void saving(const std::filesystem::path& file) {}
};

// A host that says nothing and answers every question with its default button.
class SilentHost : public Host {
 public:
  void setStatus(int, const std::string&) override {}
  MessageAnswer message(MessageIcon, const std::string&, const std::string&, MessageButtons b) override {
    return b == MessageButtons::YesNo || b == MessageButtons::YesNoCancel ? MessageAnswer::Yes : MessageAnswer::Ok;
  }
};

}  // namespace zamru
