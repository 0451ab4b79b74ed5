#include "common/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

FileError ClassifyErrno(int error)
{
    switch (error)
    {
    case 0:
        return FileError::None;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
        return FileError::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return FileError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EBUSY:
    case EAGAIN:
    case ENOLCK:
    case EDEADLK:
        return FileError::Other;
    default:
        return FileError::General;
    }
}

FileContents ReadFileStart(const std::string& path, std::size_t nMaxBytes)
{
    FileContents contents;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
    {
        contents.error = ClassifyErrno(errno);
        return contents;
    }
    char buffer[65536];
    std::size_t count = 0;
    while (contents.bytes.size() < nMaxBytes &&
           (count = std::fread(buffer, 1, std::min(sizeof buffer, nMaxBytes - contents.bytes.size()), file)) > 0)
        contents.bytes.append(buffer, count);
    if (std::ferror(file))
        contents.error = ClassifyErrno(errno ? errno : EIO);
    std::fclose(file);
    return contents;
}

FileContents ReadWholeFile(const std::string& path)
{
    return ReadFileStart(path, std::numeric_limits<std::size_t>::max());
}

namespace
{
// The permissions a newly created file gets under the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool IsReadOnly(const std::filesystem::path& path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The file a symbolic link names, so that replacing it keeps the link (a link to nothing is
// replaced itself).
std::filesystem::path FollowLinks(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

FileError WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return ClassifyErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0 ? FileError::None : ClassifyErrno(errno);
}
} // namespace

FileError WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    const std::filesystem::path target = FollowLinks(path);
    if (target.filename().empty())
        return FileError::NotFound;

    mode_t mode = NewFileMode();
    struct stat status{};
    if (::stat(target.c_str(), &status) == 0)
    {
        if (!S_ISREG(status.st_mode))
            return FileError::NotFound;
        if (IsReadOnly(target, status))
            return FileError::AccessDenied;
        mode = status.st_mode & 07777;
    }

    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return ClassifyErrno(errno);

    FileError error = WriteAll(descriptor, bytes);
    if (error == FileError::None && ::fchmod(descriptor, mode) != 0)
        error = ClassifyErrno(errno);
    if (::close(descriptor) != 0 && error == FileError::None)
        error = ClassifyErrno(errno);
    if (error == FileError::None && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = ClassifyErrno(errno);
    if (error != FileError::None)
        ::unlink(temporary.c_str());
    return error;
}
