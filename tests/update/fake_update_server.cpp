#include "fake_update_server.h"

#include <QTcpSocket>

namespace zamru::test {

FakeUpdateServer::FakeUpdateServer() {
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QUrl FakeUpdateServer::base() const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1/Zamru/").arg(server_.serverPort()));
}

void FakeUpdateServer::serve(QTcpSocket* socket) {
  const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;
  // "GET /Zamru/Ver.TXT HTTP/1.1"
  const QString path = QString::fromLatin1(request.split(' ').value(1));
  const QString name = path.section(QLatin1Char('/'), -1);
  requested << name;
  QByteArray response;
  if (!path.startsWith(QLatin1String("/Zamru/")) || !files_.contains(name)) {
    response = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
  } else {
    const File& file = files_[name];
    const qint64 length = file.announced < 0 ? file.body.size() : file.announced;
    response = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
               QByteArray::number(length) + "\r\nConnection: close\r\n\r\n" + file.body;
  }
  socket->write(response);
  socket->disconnectFromHost();
}

}  // namespace zamru::test
