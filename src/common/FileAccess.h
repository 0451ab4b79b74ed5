#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// What went wrong with a file, in the classes the program reports to the user.
enum class FileError
{
    None,
    NotFound,     // no such file, or the path is invalid
    AccessDenied, // permission denied, or the file is read-only
    DiskFull,
    General, // an input/output failure: device error, too many open files, bad seek, ...
    Other,   // anything else, such as a lock or sharing conflict
};

FileError ClassifyErrno(int error);

struct FileContents
{
    std::string bytes;
    FileError error = FileError::None;
};

// A descriptor of the file opened for reading, or -1 and the error. Only regular files are opened:
// a folder counts as not found, anything else (a FIFO, a device, a socket) as a general error, so
// that nothing waits for a writer or reads endlessly. The caller closes the descriptor.
int OpenRegularFileForReading(const std::string& path, FileError& error);

// Reads the descriptor to its end, handing the bytes to take piece by piece until take returns
// false; reads that a signal interrupted are retried.
FileError ReadPieces(int descriptor, const std::function<bool(std::string_view)>& take);

// The file's bytes, or only its first nMaxBytes when it is longer; only regular files are read.
FileContents ReadFileStart(const std::string& path, std::size_t nMaxBytes);
FileContents ReadWholeFile(const std::string& path);

// Adds the bytes at the end of the open file as a writer that opened it for appending does, so that
// no byte another such writer adds meanwhile is overwritten, and flushes them to the disk.
FileError AppendToOpenFile(int descriptor, std::string_view bytes);

// Whether writing the file would be refused for want of permission: it exists and may not be
// written, or its folder may not take the new file that replaces it. Permissions count also for a
// process that could override them (a file or folder without any write bit is read-only).
bool IsReadOnlyFile(const std::string& path);
// Whether a new file in the folder would be refused for want of permission, counted as for a file.
bool IsReadOnlyFolder(const std::string& path);

// A new content for a file, written to a temporary file ".NAME.XXXXXX" beside the target that is
// renamed over the target only when every byte reached the disk, so a failed write leaves the old
// file as it was. A read-only target is refused. A target that is a symbolic link is followed: the
// file it names is replaced and the link stays. A temporary that was not renamed is removed.
class CFileReplacement
{
public:
    CFileReplacement() = default;
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    FileError Write(const std::string& path, std::string_view bytes);
    // The written file, open for reading and writing until the object ends (also once renamed).
    int GetDescriptor() const { return m_nDescriptor; }
    // Puts the written file in the target's place. Afterwards, temporaries of the same target that
    // an interrupted write left behind (older than a minute, of this user) are removed; the folder
    // is listed for them at most once a minute, so saving stays quick in a folder of many files.
    FileError Commit();

private:
    std::filesystem::path m_target;
    std::string m_temporary;
    int m_nDescriptor = -1;
    bool m_bCommitted = false;
};

// Writes the bytes in the file's place through a CFileReplacement.
FileError WriteFileAtomically(const std::string& path, std::string_view bytes);
