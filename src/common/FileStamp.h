#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the file system tells about a file's identity and last change, to see cheaply whether a
// file read earlier may have changed since: a rewrite in place changes the size or the change
// times, a replacement by rename also the file number.
struct FileStamp
{
    std::uint64_t nDevice = 0;
    std::uint64_t nInode = 0;
    std::int64_t nSize = 0;
    std::int64_t nModifiedNs = 0;
    std::int64_t nStatusChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file the path names (links followed), or nothing when there is no such file.
std::optional<FileStamp> ReadFileStamp(const std::string& path);
// The stamp of an open file.
std::optional<FileStamp> ReadFileStamp(int descriptor);
