#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the updater tests: it serves fixed files,
// answers 404 for the rest, and can announce more bytes than it sends.
#include <QByteArray>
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
    qint64 announced = -1;  // Content-Length; -1: the body's size
  };

  FakeUpdateServer();
  QUrl base() const;  // "http://127.0.0.1:<port>/Zamru/"
  void put(const QString& name, QByteArray body, qint64 announced = -1) { files_[name] = {std::move(body), announced}; }
  void remove(const QString& name) { files_.remove(name); }
  QStringList requested;  // file names in the order they were asked for

 private:
  void serve(QTcpSocket* socket);
  QTcpServer server_;
  QMap<QString, File> files_;
};

}  // namespace zamru::test
