/*
 * Starts a program through QProcess after checking that it can be found, turning each local 8-bit
 * string into a QString. Without waiting it starts the program detached. With waiting it shares
 * this program's output channels and blocks until the program ends.
 */
#include "platform/qt_process_starter.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cerrno>
#include <cstring>

namespace parlio {

bool QtProcessStarter::Start(const std::string& program, const std::vector<std::string>& args,
                             bool wait, std::string& error) {
    QStringList arguments;
    for (const std::string& a : args)
        arguments << QString::fromLocal8Bit(a);
    const QString name = QString::fromLocal8Bit(program);
    // A program that cannot be found gets the system's own words for it.
    if (name.isEmpty() || QStandardPaths::findExecutable(name).isEmpty()) {
        const bool hasPath = name.contains('/');
        // A path that exists but is not found as executable reads as permission denied; anything
        // else as no such file.
        error = std::strerror(hasPath && QFileInfo::exists(name) ? EACCES : ENOENT);
        return false;
    }
    QProcess process;
    process.setProgram(name);
    process.setArguments(arguments);
    if (!wait) {
        if (process.startDetached())
            return true;
        error = process.errorString().toLocal8Bit().toStdString();
        return false;
    }
    // The child writes straight to this program's standard output and error.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) {
        error = process.errorString().toLocal8Bit().toStdString();
        return false;
    }
    // -1 sets no time limit; the exit status is not examined.
    process.waitForFinished(-1);
    return true;
}

}  // namespace parlio
