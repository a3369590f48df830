/*
 * Lets a later start of the program reach the running window over a per-user local socket named
 * after the window title. CloseRequestServer answers one line per connection. "close" runs the
 * handler and replies "closed" or "refused". "activate", with an optional percent-encoded site,
 * replies "activated" and then passes the decoded site on. sendCloseRequest and
 * sendActivateRequest form the client side, both built on exchange.
 */
#include "qtsupport/close_request.h"

#include <QLocalSocket>
#include <QPointer>

#include "qtsupport/user_scope.h"

namespace zamru::qt {

namespace {
const QByteArray kRequest = QByteArrayLiteral("close\n");
const QByteArray kClosed = QByteArrayLiteral("closed\n");
const QByteArray kRefused = QByteArrayLiteral("refused\n");
const QByteArray kActivate = QByteArrayLiteral("activate");
const QByteArray kActivated = QByteArrayLiteral("activated\n");

// Sends one request line and reads the one-line answer; empty when none came in time.
QByteArray exchange(const QString& windowTitle, const QByteArray& request, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(closeRequestSocketName(windowTitle));
  if (!socket.waitForConnected(timeoutMs)) return {};
  socket.write(request);
  if (!socket.waitForBytesWritten(timeoutMs)) return {};
  QByteArray answer;
  // An answer may arrive in pieces, so reading goes on until a line end. Each wait gets the full
  // timeout, so the whole exchange can take longer than timeoutMs.
  while (!answer.contains('\n')) {
    if (!socket.waitForReadyRead(timeoutMs)) return {};
    answer += socket.readAll();
  }
  return answer;
}
}  // namespace

QString closeRequestSocketName(const QString& windowTitle) {
  return windowTitle + QLatin1Char('-') + perUserSuffix();
}

CloseRequestServer::CloseRequestServer(const QString& windowTitle, std::function<bool()> handler, QObject* parent)
    : QObject(parent), name_(closeRequestSocketName(windowTitle)), handler_(std::move(handler)) {
  // UserAccessOption limits connections to the user running the server.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &CloseRequestServer::acceptConnection);
}

bool CloseRequestServer::listen() {
  // Clears any socket already under this name, such as one left by an instance that ended without
  // closing it, so listen does not fail on it.
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

void CloseRequestServer::acceptConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // A partial line waits for a later readyRead; only one line is handled per call.
      if (!socket->canReadLine()) return;
      const QByteArray line = socket->readLine();
      if (activate_ && (line == kActivate + '\n' || line.startsWith(kActivate + ' '))) {
        // For a bare "activate\n" (9 bytes), mid(9) is empty, so an empty site is passed on.
        const QByteArray site = line.mid(kActivate.size() + 1).trimmed();
        // The answer is sent and the connection let go before activate_ runs, so the client is
        // answered however long activation takes.
        socket->write(kActivated);
        socket->flush();
        socket->disconnectFromServer();
        activate_(QString::fromUtf8(QByteArray::fromPercentEncoding(site)));
        return;
      }
      // Any other line is dropped without an answer, which the client sees as an empty reply.
      if (line != kRequest) {
        socket->disconnectFromServer();
        return;
      }
      // The handler may end up deleting this server; only the socket is used afterwards.
      QPointer<QLocalSocket> guard(socket);
      // The copy keeps the callable alive while it runs, even if the server and its handler_ are
      // destroyed.
      const auto handler = handler_;
      const bool closing = handler();
      // If the socket went away during the handler, no answer is sent.
      if (!guard) return;
      guard->write(closing ? kClosed : kRefused);
      guard->flush();
      // Waits up to a second so the answer has left before the connection is closed.
      guard->waitForBytesWritten(1000);
      guard->disconnectFromServer();
    });
  }
}

bool sendCloseRequest(const QString& windowTitle, int timeoutMs) {
  // A timeout gives an empty reply and so false.
  return exchange(windowTitle, kRequest, timeoutMs).startsWith(kClosed);
}

bool sendActivateRequest(const QString& windowTitle, const QString& site, int timeoutMs) {
  QByteArray request = kActivate;
  // Percent-encoding keeps blanks and line ends in the site from breaking the one-line request;
  // the server decodes it again.
  if (!site.isEmpty()) request += ' ' + site.toUtf8().toPercentEncoding();
  return exchange(windowTitle, request + '\n', timeoutMs) == kActivated;
}

}  // namespace zamru::qt
