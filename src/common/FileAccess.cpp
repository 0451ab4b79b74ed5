#include "common/FileAccess.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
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

namespace
{
std::filesystem::path ParentFolder(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : ".";
}

// The permissions a newly created file gets under the process's umask.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary file of a write has the target's name after a dot and six letters or digits after it.
constexpr std::size_t TEMPORARY_SUFFIX_LENGTH = 6;
// A write's temporary this old belongs to a write that will not finish any more.
constexpr auto STALE_TEMPORARY_AGE = std::chrono::minutes(1);

std::string MakeTemporaryPattern(const std::filesystem::path& target)
{
    return (ParentFolder(target) /
            ("." + target.filename().string() + "." + std::string(TEMPORARY_SUFFIX_LENGTH, 'X')))
        .string();
}

bool IsWriteProtected(const std::filesystem::path& path, const struct stat& status, int nAccess)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), nAccess) != 0;
}

// The new file is renamed over the old one, so the folder decides as much as the file: it must let
// this user create files, and in a sticky folder (such as /tmp) only the owner of the folder or of
// the old file may replace it.
bool IsReadOnlyTarget(const std::filesystem::path& target)
{
    struct stat file = {};
    const bool bExists = ::stat(target.c_str(), &file) == 0 && S_ISREG(file.st_mode);
    if (bExists && IsWriteProtected(target, file, W_OK))
        return true;
    const std::filesystem::path folderPath = ParentFolder(target);
    struct stat folder = {};
    if (::stat(folderPath.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return false;
    const uid_t user = ::geteuid();
    const bool bStickyForeign =
        bExists && (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user && file.st_uid != user;
    return bStickyForeign || IsWriteProtected(folderPath, folder, W_OK | X_OK);
}

// Whether the name has the shape of a write's temporary of some target: a dot, the target's name,
// a dot and six letters or digits.
bool CanBeTemporaryName(std::string_view name)
{
    return name.size() >= 3 + TEMPORARY_SUFFIX_LENGTH && name.front() == '.' &&
           name[name.size() - TEMPORARY_SUFFIX_LENGTH - 1] == '.' &&
           std::all_of(name.end() - TEMPORARY_SUFFIX_LENGTH, name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsStaleTemporaryOf(const std::string& name, const std::string& targetName, const struct stat& status)
{
    const std::string prefix = "." + targetName + ".";
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto modified = std::chrono::seconds(status.st_mtim.tv_sec);
    return name.size() == prefix.size() + TEMPORARY_SUFFIX_LENGTH && name.starts_with(prefix) &&
           CanBeTemporaryName(name) && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
           now - modified > STALE_TEMPORARY_AGE;
}

// The names of a folder that can be temporaries, as the folder was last listed. A folder is listed
// again only after the age that makes a temporary stale, so saving in a folder of thousands of
// days reads it about once a minute rather than on every save, and looks at no other name.
class CTemporaryNames
{
public:
    std::vector<std::string>& GetNamesIn(const std::filesystem::path& folder)
    {
        const auto now = std::chrono::steady_clock::now();
        auto [pListing, bNew] = m_listings.try_emplace(folder.string());
        if (bNew || now - pListing->second.listed > STALE_TEMPORARY_AGE)
            pListing->second = {now, ListTemporaryNames(folder)};
        return pListing->second.names;
    }

private:
    struct Listing
    {
        std::chrono::steady_clock::time_point listed;
        std::vector<std::string> names;
    };

    static std::vector<std::string> ListTemporaryNames(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error))
        {
            std::string name = entry->path().filename().string();
            if (CanBeTemporaryName(name))
                names.push_back(std::move(name));
        }
        return names;
    }

    std::map<std::string, Listing> m_listings;
};

// Removes the temporary of the target when it is stale; whether it is gone.
bool RemoveIfStale(const std::filesystem::path& folder, const std::string& name,
                   const std::string& targetName)
{
    const std::filesystem::path path = folder / name;
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0)
        return true;
    return IsStaleTemporaryOf(name, targetName, status) && ::unlink(path.c_str()) == 0;
}

// Removes what interrupted writes of the target left: only regular files of this user whose names
// follow the temporary pattern exactly and that have not been touched for a while. Those not
// stale yet are looked at again by the target's next save.
void RemoveStaleTemporaries(const std::filesystem::path& target)
{
    static CTemporaryNames temporaryNames;
    const std::filesystem::path folder = ParentFolder(target);
    const std::string targetName = target.filename().string();
    const std::string prefix = "." + targetName + ".";
    std::erase_if(temporaryNames.GetNamesIn(folder), [&](const std::string& name)
                  { return name.starts_with(prefix) && RemoveIfStale(folder, name, targetName); });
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

int OpenRegularFileForReading(const std::string& path, FileError& error)
{
    // Without O_NONBLOCK opening a FIFO waits for a writer; for a regular file the flag changes
    // nothing.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        error = ClassifyErrno(errno);
        return -1;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        error = ClassifyErrno(errno);
    else if (S_ISDIR(status.st_mode))
        error = FileError::NotFound;
    else if (!S_ISREG(status.st_mode))
        error = FileError::General;
    else
    {
        error = FileError::None;
        return descriptor;
    }
    ::close(descriptor);
    return -1;
}

FileError ReadPieces(int descriptor, const std::function<bool(std::string_view)>& take)
{
    char buffer[65536];
    for (;;)
    {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            return FileError::None;
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            return ClassifyErrno(errno);
        }
        if (!take({buffer, static_cast<std::size_t>(count)}))
            return FileError::None;
    }
}

FileContents ReadFileStart(const std::string& path, std::size_t nMaxBytes)
{
    FileContents contents;
    const int descriptor = OpenRegularFileForReading(path, contents.error);
    if (descriptor < 0)
        return contents;
    std::string& bytes = contents.bytes;
    const auto take = [&bytes, nMaxBytes](std::string_view piece)
    {
        bytes.append(piece.substr(0, nMaxBytes - bytes.size()));
        return bytes.size() < nMaxBytes;
    };
    contents.error = ReadPieces(descriptor, take);
    ::close(descriptor);
    if (contents.error != FileError::None)
        contents.bytes.clear();
    return contents;
}

FileContents ReadWholeFile(const std::string& path)
{
    return ReadFileStart(path, std::numeric_limits<std::size_t>::max());
}

FileError AppendToOpenFile(int descriptor, std::string_view bytes)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags | O_APPEND) != 0)
        return ClassifyErrno(errno);
    return WriteAll(descriptor, bytes);
}

bool IsReadOnlyFile(const std::string& path)
{
    return IsReadOnlyTarget(FollowLinks(path));
}

bool IsReadOnlyFolder(const std::string& path)
{
    struct stat folder = {};
    return ::stat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           IsWriteProtected(path, folder, W_OK | X_OK);
}

CFileReplacement::~CFileReplacement()
{
    if (m_nDescriptor >= 0)
        ::close(m_nDescriptor);
    if (!m_bCommitted && !m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

FileError CFileReplacement::Write(const std::string& path, std::string_view bytes)
{
    m_target = FollowLinks(path);
    if (m_target.filename().empty())
        return FileError::NotFound;

    mode_t mode = NewFileMode();
    struct stat status
    {
    };
    if (::stat(m_target.c_str(), &status) == 0)
    {
        if (!S_ISREG(status.st_mode))
            return FileError::NotFound;
        mode = status.st_mode & 07777;
    }
    if (IsReadOnlyTarget(m_target))
        return FileError::AccessDenied;

    std::string temporary = MakeTemporaryPattern(m_target);
    m_nDescriptor = ::mkstemp(temporary.data());
    if (m_nDescriptor < 0)
        return ClassifyErrno(errno);
    m_temporary = std::move(temporary);

    const FileError error = WriteAll(m_nDescriptor, bytes);
    if (error == FileError::None && ::fchmod(m_nDescriptor, mode) != 0)
        return ClassifyErrno(errno);
    return error;
}

FileError CFileReplacement::Commit()
{
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return ClassifyErrno(errno);
    m_bCommitted = true;
    RemoveStaleTemporaries(m_target);
    return FileError::None;
}

FileError WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    CFileReplacement replacement;
    const FileError error = replacement.Write(path, bytes);
    return error == FileError::None ? replacement.Commit() : error;
}
