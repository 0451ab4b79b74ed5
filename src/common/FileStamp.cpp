/*
 * Builds stamps through one conversion, whether the file is given by path or by descriptor, so
 * that both kinds can be compared with each other.
 */
#include "common/FileStamp.h"

#include <sys/stat.h>

namespace
{
std::int64_t ToNanoseconds(const struct timespec& time)
{
    // The seconds are widened first so that the product is computed in 64 bits.
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

FileStamp MakeStamp(const struct stat& status)
{
    return FileStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::int64_t>(status.st_size), ToNanoseconds(status.st_mtim),
                     ToNanoseconds(status.st_ctim)};
}
} // namespace

std::optional<FileStamp> ReadFileStamp(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return MakeStamp(status);
}

std::optional<FileStamp> ReadFileStamp(int descriptor)
{
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0)
        return std::nullopt;
    return MakeStamp(status);
}
