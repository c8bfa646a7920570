#include "problem/problem_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dremlo {
namespace {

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
        return "这是一个文件夹。";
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

} // namespace

std::optional<std::string> writeFileAtomically(const std::string& path,
                                               const std::string& content) {
    const std::filesystem::path target(path);
    if (target.filename().empty()) return reason(EISDIR);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return reason(errno);
    int error = 0;
    for (std::size_t done = 0; done < content.size() && !error;) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno != EINTR) error = errno;
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (!error && ::fchmod(fd, modeFor(path)) != 0) error = errno;
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return reason(error);
    }
    return std::nullopt;
}

std::optional<std::string> saveProblemFile(const std::string& path, const Problem& problem) {
    return writeFileAtomically(path, problemToJson(problem));
}

ProblemRead readProblemFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return {std::nullopt, "这是一个文件夹。"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, errno == ENOENT ? "文件不存在。" : "无法读取文件。"};
    // A buffer the size of the file and one byte more, never more than a problem can take and
    // one byte to tell a larger file.
    const auto size = std::filesystem::file_size(path, ec);
    std::string text(
        ec ? kMaxProblemBytes + 1
           : static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxProblemBytes) + 1),
        '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return {std::nullopt, "无法读取文件。"};
    return problemFromJson(text);
}

} // namespace dremlo
