#include "update/close_zamru.h"

#include <QLocalSocket>

#include "qtsupport/close_request.h"

namespace zamru::update {

namespace {
// Connecting to a local socket is immediate when someone listens; this only bounds a
// wedged peer.
constexpr int kConnectTimeoutMs = 1000;
}  // namespace

bool postCloseRequest(const QString& windowTitle) {
  QLocalSocket socket;
  socket.connectToServer(qt::closeRequestSocketName(windowTitle));
  if (!socket.waitForConnected(kConnectTimeoutMs)) return false;
  // The line of the close protocol (see qtsupport/close_request.h); the answer that
  // follows the shutdown is not awaited.
  socket.write("close\n");
  const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return sent;
}

}  // namespace zamru::update
