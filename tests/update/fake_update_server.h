#pragma once
// A tiny HTTP/1.1 server on a loopback address for the updater tests: it serves fixed
// answers by path below "/Zamru/", 404 for the rest, and can answer the way broken or
// hostile servers do (a wrong length, no length at all, another status, extra headers).
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace zamru::test {

class FakeUpdateServer : public QObject {
  Q_OBJECT
 public:
  struct File {
    QByteArray body;
    qint64 announced = -1;         // Content-Length; -1: the body's size; -2: none, the end of the connection ends it
    QByteArray status = "200 OK";
    QByteArray extraHeaders;       // whole lines, "Name: value\r\n"
  };

  explicit FakeUpdateServer(const QHostAddress& address = QHostAddress::LocalHost);
  QUrl base() const;  // "http://<address>:<port>/Zamru/"
  void put(const QString& path, QByteArray body, qint64 announced = -1) { files_[path] = {std::move(body), announced}; }
  void answer(const QString& path, File file) { files_[path] = std::move(file); }
  void remove(const QString& path) { files_.remove(path); }
  QByteArray body(const QString& path) const { return files_.value(path).body; }
  QStringList requested;  // paths below "/Zamru/" in the order they were asked for

 private:
  void serve(QTcpSocket* socket);
  QTcpServer server_;
  QMap<QString, File> files_;
};

}  // namespace zamru::test
