#pragma once
// The request "please end now" that kovur sends to a running zamru before it replaces the
// program files; zamru answers it with its normal shutdown, which saves the settings.
//
// The channel is a local socket (a Unix domain socket on Linux, a named pipe on Windows)
// that only the same user may open. Its name is the window title, a hyphen and the user
// suffix of perUserSuffix(): for zamru "Zamru2-u<uid>", e.g. "Zamru2-u1000".
//
// Exchange: the client writes the line "close\n"; the server runs its handler
// synchronously, then answers "closed\n" (or "refused\n" when the program stays open) and
// drops the connection. So when sendCloseRequest() returns true the settings have been
// written and the program is ending.
//
// A second start of the program asks on the same socket that the running one come to the
// front: "activate\n", or "activate PATH\n" with the site it was given (UTF-8,
// percent-encoded so that no path can break the line); the answer is "activated\n".
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>

namespace zamru::qt {

// The socket name for a window title ("Zamru2" → "Zamru2-u1000").
QString closeRequestSocketName(const QString& windowTitle);

class CloseRequestServer : public QObject {
  Q_OBJECT
 public:
  // handler runs the program's shutdown and says whether it is ending.
  CloseRequestServer(const QString& windowTitle, std::function<bool()> handler, QObject* parent = nullptr);
  // Starts listening; false when the socket cannot be created (errorString() says why).
  // A socket file left behind by a crashed run is removed first, so call this only after
  // the single-instance guard has been acquired.
  bool listen();
  // What a second start asks for (its site, or an empty text); none set: refused.
  void setActivateHandler(std::function<void(const QString& site)> handler) { activate_ = std::move(handler); }
  QString errorString() const { return server_.errorString(); }
  QString socketName() const { return name_; }

 private:
  void acceptConnection();
  QString name_;
  std::function<bool()> handler_;
  std::function<void(const QString&)> activate_;
  QLocalServer server_;
};

// Asks the program whose window has this title to end. True when it confirmed;
// false when no such program runs or it did not answer within timeoutMs.
bool sendCloseRequest(const QString& windowTitle, int timeoutMs = 10000);

// Asks the running program to come to the front and load `site` (when not empty). True
// when it confirmed.
bool sendActivateRequest(const QString& windowTitle, const QString& site, int timeoutMs = 3000);

}  // namespace zamru::qt
