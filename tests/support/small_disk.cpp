/*
 * Gives a forked child a tmpfs of a chosen size and fills it until writes fail. Mounting takes
 * privileges, which come either from already being root or from a user namespace in which the
 * caller is mapped to root. The order of steps matters: namespaces, id maps, private propagation,
 * and the mount last.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace gh {
namespace {

bool WriteText(const char* path, const std::string& text) {
    int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

}  // namespace

bool MountSmallDiskInChild(const std::string& dir, size_t bytes, std::string* why) {
    // Read before unshare: in a new user namespace without maps both calls return the overflow id,
    // while the map lines need the outer ids.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    // Without root, a user namespace of its own gives the child the right to mount.
    if (uid != 0) {
        // An unprivileged process may write gid_map only after setgroups is denied. For uid 1000
        // the map line is "0 1000 1": id 0 inside is 1000 outside, for a range of one.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            *why = std::string("no mount namespace: ") + std::strerror(errno);
            return false;
        }
    } else if (::unshare(CLONE_NEWNS) != 0) {
        *why = std::string("no mount namespace: ") + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string options = "size=" + std::to_string(bytes);
    // Without private propagation the new mount could spread to the namespace the child came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        *why = std::string("cannot mount a small disk: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void FillDisk(const std::string& dir) {
    int fd = ::open((dir + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // Single bytes use up what a 4096-byte write could no longer get.
    while (::write(fd, "f", 1) == 1) {
    }
    ::close(fd);
}

}  // namespace gh
