#include "common/FileAccess.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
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

FileContents ReadWholeFile(const std::string& path)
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
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.bytes.append(buffer, count);
    if (std::ferror(file))
        contents.error = ClassifyErrno(errno ? errno : EIO);
    std::fclose(file);
    return contents;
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

bool IsReadOnly(const std::string& path, const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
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
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return FileError::NotFound;

    mode_t mode = NewFileMode();
    struct stat status{};
    if (::stat(path.c_str(), &status) == 0)
    {
        if (!S_ISREG(status.st_mode))
            return FileError::NotFound;
        if (IsReadOnly(path, status))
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
    if (error == FileError::None && std::rename(temporary.c_str(), path.c_str()) != 0)
        error = ClassifyErrno(errno);
    if (error != FileError::None)
        ::unlink(temporary.c_str());
    return error;
}
