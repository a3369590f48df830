#include "qtsupport/close_request.h"

#include <QLocalSocket>
#include <QPointer>

#include "qtsupport/user_scope.h"

namespace zamru::qt {

namespace {
const QByteArray kRequest = QByteArrayLiteral("close\n");
const QByteArray kAnswer = QByteArrayLiteral("closed\n");
}  // namespace

QString closeRequestSocketName(const QString& windowTitle) {
  return windowTitle + QLatin1Char('-') + perUserSuffix();
}

CloseRequestServer::CloseRequestServer(const QString& windowTitle, QObject* parent)
    : QObject(parent), name_(closeRequestSocketName(windowTitle)) {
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
      // The handlers may delete this server (the window closes); keep what we need.
      QPointer<QLocalSocket> guard(socket);
      emit closeRequested();
      if (!guard) return;
      guard->write(kAnswer);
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
  return answer.startsWith(kAnswer);
}

}  // namespace zamru::qt
