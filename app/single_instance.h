#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace parlio {

// One copy of the program per user: the first copy listens on a local socket in a folder only
// its user can reach; a later copy finds it there, asks it to come forward and ends.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    // name is the socket's full path.
    explicit SingleInstance(QString name);

    // True when this is the only copy (now listening); false when another copy runs (it has been
    // asked to come to the foreground).
    bool Acquire();

    // The socket path for this user: in $XDG_RUNTIME_DIR, or else in a private folder under /tmp.
    static QString DefaultName();

  signals:
    // Another copy was started.
    void activationRequested();

  private:
    bool AskRunningCopy();

    QString m_name;
    QLocalServer m_server;
};

}  // namespace parlio
