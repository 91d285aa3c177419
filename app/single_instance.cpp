#include "app/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <cerrno>

namespace parlio {
namespace {

constexpr char kRequest[] = "activate\n";
constexpr int kConnectWaitMs = 1000;

// A folder that only this user can reach: made if missing, refused if someone else owns it or
// others may enter it.
bool PrivateFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

SingleInstance::SingleInstance(QString name) : m_name(std::move(name)) {
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().startsWith("activate"))
                    emit activationRequested();
                peer->disconnectFromServer();
            });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
}

QString SingleInstance::DefaultName() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString uid = QString::number(::getuid());
    if (!runtime.isEmpty() && PrivateFolder(runtime)) {
        return QString::fromLocal8Bit(runtime) + "/parlio-" + uid + ".socket";
    }
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/parlio-" + uid.toLatin1();
    if (!PrivateFolder(folder))
        return QString();
    return QString::fromLocal8Bit(folder) + "/instance.socket";
}

bool SingleInstance::AskRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kConnectWaitMs))
        return false;
    socket.write(kRequest);
    socket.waitForBytesWritten(kConnectWaitMs);
    socket.waitForDisconnected(kConnectWaitMs);
    return true;
}

bool SingleInstance::Acquire() {
    if (m_name.isEmpty())
        return true;  // nowhere private to meet: run without the rule
    if (AskRunningCopy())
        return false;
    // No socket options: with them the server would replace a live socket without a word.
    m_server.setSocketOptions(QLocalServer::NoOptions);
    if (m_server.listen(m_name))
        return true;
    if (m_server.serverError() != QAbstractSocket::AddressInUseError)
        return true;
    // Another copy may have started just now; only a socket nobody answers is stale.
    if (AskRunningCopy())
        return false;
    QLocalServer::removeServer(m_name);
    m_server.listen(m_name);
    return true;
}

}  // namespace parlio
