/*
 * Gives the commands without a window their error line, a test for identical files and a checked
 * write to standard output. guardStandardOutput must run before other files are opened, since it
 * leaves a flag that writeToStandardOutput reads later.
 */
#include "CommandOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
bool outputWasClosed = false;
}  // namespace

int commandFailure(const QString& file, const QString& problem) {
    QTextStream(stderr) << "projector-planner: " << file << ": " << problem << Qt::endl;
    return 1;
}

// Compares device and inode together, as an inode number is unique only within its device. A name
// that cannot be looked up, such as an output not yet created, counts as a different file.
bool isSameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void guardStandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        outputWasClosed = true;
        // Held on the null device, so that no file opened later takes the number of standard output.
        const int held = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (held >= 0 && held != STDOUT_FILENO) {
            ::close(held);
        }
    }
}

QString writeToStandardOutput(const QByteArray& text) {
    if (outputWasClosed) {
        return QStringLiteral("it is closed");
    }
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    // fwrite may merely fill the buffer, so a full disk can first show in the flush.
    if (std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout) !=
            static_cast<std::size_t>(text.size()) ||
        std::fflush(stdout) != 0) {
        return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("a write failed");
    }
    return {};
}
