#include "problem/problem_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dremlo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolder = "这是一个文件夹。";
constexpr const char* kNotRegular = "这不是普通文件（而是设备、管道或套接字）。";

std::string reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "没有写入的权限。";
    case ENOENT:
    case ENOTDIR:
        return "文件夹不存在。";
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足。";
    case EISDIR:
        return kFolder;
    case ENAMETOOLONG:
        return "文件名太长。";
    case ELOOP:
        return "符号链接太多或循环。";
    case EBUSY:
        return "另一个程序正在保存这个文件，请稍后再试。";
    case EEXIST:
        return "保存用的临时文件名被一个文件夹占用。";
    default:
        return "系统错误（代码" + std::to_string(error) + "）。";
    }
}

// The mode a new file gets (the umask applied), or the target's own when it exists.
mode_t modeFor(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a save of `path` replaces: symbolic links followed to their end, also to a target
// that does not exist yet, so that the link stays a link.
fs::path followLinks(fs::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0) return path;
        target.resize(static_cast<std::size_t>(n));
        path = fs::path(target).is_absolute() ? fs::path(target) : path.parent_path() / target;
    }
    return path; // a loop: the open below says so
}

// The temporary file's name beside the target, within the folder's name limit. A save killed
// midway leaves this very name behind, and the next save of the same file takes it over.
fs::path temporaryName(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = NAME_MAX;
    const std::string suffix = ".dremlo-save";
    std::string name = target.filename().string();
    if (1 + name.size() + suffix.size() > static_cast<std::size_t>(limit)) {
        // Long names keep their beginning (whole UTF-8 characters) and a hash of the rest.
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016zx", std::hash<std::string>{}(name));
        std::size_t keep = static_cast<std::size_t>(limit) - 1 - suffix.size() - 17;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep;
        name = name.substr(0, keep) + hash;
    }
    return folder / ("." + name + suffix);
}

// Opens the temporary file for writing, empty, locked against another save of the same file
// (EBUSY); -1 with errno set when it cannot. A link, pipe or the like left under that name is
// removed, never followed or opened; a folder there is left alone (EEXIST).
int openTemporary(const fs::path& temp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat named {};
        if (::lstat(temp.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
            if (S_ISDIR(named.st_mode)) {
                errno = EEXIST;
                return -1;
            }
            if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return -1;
            continue;
        }
        const int fd =
            ::open(temp.c_str(),
                   O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) return -1;
        struct stat held {};
        if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(fd);
            errno = EEXIST;
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            errno = EBUSY;
            return -1;
        }
        // Still the file of that name: another save may have renamed it away meanwhile.
        if (::lstat(temp.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            if (::ftruncate(fd, 0) == 0) return fd;
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}

int writeAll(int fd, const std::string& content) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno != EINTR) return errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

bool namesFolder(std::string_view path) {
    const auto slash = path.find_last_of('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return last.empty() || last == "." || last == "..";
}

std::optional<std::string> writeFileAtomically(const std::string& path,
                                               const std::string& content) {
    if (namesFolder(path)) return kFolder;
    const fs::path target = followLinks(path);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return kFolder;
        if (!S_ISREG(existing.st_mode)) return kNotRegular;
        // The rename could replace it, but the user may not write it: leave it as it is.
        if (::access(target.c_str(), W_OK) != 0) return reason(errno);
    } else if (errno != ENOENT) {
        return reason(errno);
    }
    const fs::path temp = temporaryName(target);
    const int fd = openTemporary(temp);
    if (fd < 0) return reason(errno);
    int error = writeAll(fd, content);
    if (!error && ::fchmod(fd, modeFor(target)) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    // Renamed while still locked, so that no other save takes the file over half written.
    if (!error && std::rename(temp.c_str(), target.c_str()) != 0) error = errno;
    if (error) ::unlink(temp.c_str());
    ::close(fd);
    if (error) return reason(error);
    return std::nullopt;
}

FileRead readRegularFile(const std::string& path, std::size_t limit) {
    // Looked at before it is opened: opening a pipe or a device could block or act.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {std::nullopt, errno == ENOENT ? "文件不存在。" : "无法读取文件。"};
    if (S_ISDIR(st.st_mode)) return {std::nullopt, kFolder};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, kNotRegular};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, errno == EACCES ? "没有读取的权限。" : "无法读取文件。"};
    FileRead read;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        read.error = kNotRegular; // replaced between the look and the opening
    } else {
        // A buffer the size of the file and one byte more (to tell a file that grew past the
        // limit), never larger than the limit.
        std::string text(std::min<std::size_t>(limit, static_cast<std::size_t>(st.st_size) + 1),
                         '\0');
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) read.error = "无法读取文件。";
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        text.resize(done);
        if (read.error.empty()) read.content = std::move(text);
    }
    ::close(fd);
    return read;
}

std::optional<std::string> saveProblemFile(const std::string& path, const Problem& problem) {
    return writeFileAtomically(path, problemToJson(problem));
}

ProblemRead readProblemFile(const std::string& path) {
    // No more than a problem can take, and one byte to tell a larger file.
    FileRead read = readRegularFile(path, kMaxProblemBytes + 1);
    if (!read.content) return {std::nullopt, read.error};
    return problemFromJson(*read.content);
}

} // namespace dremlo
