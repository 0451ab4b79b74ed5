#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What went wrong with a file, in the classes the program reports to the user.
enum class FileError
{
    None,
    NotFound,     // no such file, or the path is invalid
    AccessDenied, // permission denied, or the file is read-only
    DiskFull,
    General,      // an input/output failure: device error, too many open files, bad seek, ...
    Other,        // anything else, such as a lock or sharing conflict
};

FileError ClassifyErrno(int error);

struct FileContents
{
    std::string bytes;
    FileError error = FileError::None;
};

// The file's bytes, or only its first nMaxBytes when it is longer.
FileContents ReadFileStart(const std::string& path, std::size_t nMaxBytes);
FileContents ReadWholeFile(const std::string& path);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when every byte reached the disk, so a failed write leaves the old file as it was.
// A read-only target is refused even when the process could override its permissions. A target
// that is a symbolic link is followed: the file it names is replaced and the link stays.
FileError WriteFileAtomically(const std::string& path, std::string_view bytes);
