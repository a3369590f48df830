/*
 * Serves the fake updater answers. The constructor listens on the given address at a port the
 * system picks. It wires each accepted socket to serve on every readyRead and to deleteLater on
 * disconnect. serve gathers the request in a socket property until the blank line that ends the
 * headers. It then takes the path from the request line, records it in requested, and answers from
 * files_ or with 404, closing the connection after each answer.
 */
#include "fake_update_server.h"

#include <QTcpSocket>

namespace zamru::test {

FakeUpdateServer::FakeUpdateServer(const QHostAddress& address) {
  server_.listen(address, 0);
  connect(&server_, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QUrl FakeUpdateServer::base() const {
  return QUrl(QStringLiteral("http://%1:%2/Zamru/").arg(server_.serverAddress().toString()).arg(server_.serverPort()));
}

void FakeUpdateServer::serve(QTcpSocket* socket) {
  const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
  socket->setProperty("request", request);
  if (!request.contains("\r\n\r\n")) return;
  // "GET /Zamru/Ver.TXT HTTP/1.1"
  const QString path = QString::fromLatin1(request.split(' ').value(1));
  const QString name = path.mid(QStringLiteral("/Zamru/").size());
  requested << name;
  QByteArray response;
  if (!path.startsWith(QLatin1String("/Zamru/")) || !files_.contains(name)) {
    response = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
  } else {
    const File& file = files_[name];
    response = "HTTP/1.1 " + file.status + "\r\nContent-Type: application/octet-stream\r\n" + file.extraHeaders;
    // -2 sends no Content-Length, so the body ends with the connection. Other negative values send
    // the body's real size. Any other value is sent as given, even when it disagrees with the
    // body, as in the cut-short cases.
    if (file.announced != -2)
      response += "Content-Length: " + QByteArray::number(file.announced < 0 ? file.body.size() : file.announced) + "\r\n";
    response += "Connection: close\r\n\r\n" + file.body;
  }
  socket->write(response);
  socket->disconnectFromHost();
}

}  // namespace zamru::test
