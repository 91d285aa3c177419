/*
 * Tests SingleInstance on a local socket in a fresh temporary folder for each test, which TearDown
 * removes. The first copy to call Acquire wins, and a later one fails and signals the first. A
 * socket file nobody listens on is taken over. DefaultName picks a runtime folder only it can
 * reach.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/single_instance.h"

namespace parlio {
namespace {

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, which is why it needs the string's writable
        // buffer. An ASSERT failing in SetUp stops the test before it runs.
        folder = ::testing::TempDir() + "parlio-instance-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        name = QString::fromStdString(folder + "/instance.socket");
    }
    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }
    std::string folder;
    QString name;
};

TEST_F(SingleInstanceTest, ASecondCopyFindsTheFirstAndAsksItForward) {
    SingleInstance first(name);
    ASSERT_TRUE(first.Acquire());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    SingleInstance second(name);
    EXPECT_FALSE(second.Acquire());
    // The signal may already have come during the second Acquire, so the count is checked before
    // waiting up to ten seconds for the event loop.
    EXPECT_TRUE(asked.count() == 1 || asked.wait(10000));
}

// Binding without listening leaves a socket file on disk, and closing the descriptor leaves that
// file with nobody listening on it.
TEST_F(SingleInstanceTest, AStaleSocketOfACrashedCopyIsReplaced) {
    // A socket file that nobody listens on any more.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy stops one byte short, so the value-initialised address keeps a terminating zero.
    std::strncpy(address.sun_path, name.toStdString().c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    SingleInstance copy(name);
    EXPECT_TRUE(copy.Acquire());
    SingleInstance later(name);
    EXPECT_FALSE(later.Acquire()) << "the new copy listens in its place";
}

// With mode 0700, XDG_RUNTIME_DIR is used as given. With 0755 a fallback folder is used instead,
// owned by this user with no group or other permission bits. The environment variable is restored
// at the end.
TEST_F(SingleInstanceTest, TheSocketLivesInAFolderOnlyThisUserReaches) {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    ::chmod(folder.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
    EXPECT_TRUE(SingleInstance::DefaultName().startsWith(QString::fromStdString(folder + "/")));

    // A runtime folder that others may enter is not used.
    ::chmod(folder.c_str(), 0755);
    const QString fallback = SingleInstance::DefaultName();
    EXPECT_FALSE(fallback.startsWith(QString::fromStdString(folder)));
    struct stat st {};
    ASSERT_EQ(::stat(QFileInfo(fallback).path().toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    EXPECT_EQ(st.st_uid, ::getuid());
    qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
}  // namespace parlio
