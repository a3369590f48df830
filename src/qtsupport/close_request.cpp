#include "qtsupport/close_request.h"

#include <QLocalSocket>
#include <QPointer>

#include "qtsupport/user_scope.h"

namespace zamru::qt {

namespace {
const QByteArray kRequest = QByteArrayLiteral("close\n");
const QByteArray kClosed = QByteArrayLiteral("closed\n");
const QByteArray kRefused = QByteArrayLiteral("refused\n");
}  // namespace

QString closeRequestSocketName(const QString& windowTitle) {
  return windowTitle + QLatin1Char('-') + perUserSuffix();
}

CloseRequestServer::CloseRequestServer(const QString& windowTitle, std::function<bool()> handler, QObject* parent)
    : QObject(parent), name_(closeRequestSocketName(windowTitle)), handler_(std::move(handler)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &CloseRequestServer::acceptConnection);
}

bool CloseRequestServer::listen() {
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

void CloseRequestServer::acceptConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      const QByteArray line = socket->readLine();
      if (line != kRequest) {
        socket->disconnectFromServer();
        return;
      }
      // The handler may end up deleting this server; only the socket is used afterwards.
      QPointer<QLocalSocket> guard(socket);
      const auto handler = handler_;
      const bool closing = handler();
      if (!guard) return;
      guard->write(closing ? kClosed : kRefused);
      guard->flush();
      guard->waitForBytesWritten(1000);
      guard->disconnectFromServer();
    });
  }
}

bool sendCloseRequest(const QString& windowTitle, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(closeRequestSocketName(windowTitle));
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  QByteArray answer;
  while (!answer.contains('\n')) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
    answer += socket.readAll();
  }
  return answer.startsWith(kClosed);
}

}  // namespace zamru::qt
