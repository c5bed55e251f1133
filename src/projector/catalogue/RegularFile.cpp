#include "projector/catalogue/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace projector::catalogue {

namespace {

// Reads up to `wanted` more bytes onto the end of `into`; false on a read error.
bool readMore(int fd, std::string& into, long long wanted) {
    const std::size_t start = into.size();
    into.resize(start + static_cast<std::size_t>(wanted));
    std::size_t got = 0;
    while (got < static_cast<std::size_t>(wanted)) {
        const ssize_t n = ::read(fd, into.data() + start + got, static_cast<std::size_t>(wanted) - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    into.resize(start + got);
    return true;
}

}  // namespace

std::optional<std::string> readRegularFile(const std::string& path, long long limitBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= limitBytes) {
        // The buffer is sized by the file, not by the limit: one byte more than the file shows that
        // it grew since it was looked at, and only then is the rest read, up to one byte more than
        // the limit.
        std::string read;
        bool ok = readMore(fd, read, info.st_size + 1);
        if (ok && static_cast<long long>(read.size()) > info.st_size) {
            ok = readMore(fd, read, limitBytes + 1 - static_cast<long long>(read.size()));
        }
        if (ok && static_cast<long long>(read.size()) <= limitBytes) {
            bytes = std::move(read);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace projector::catalogue
