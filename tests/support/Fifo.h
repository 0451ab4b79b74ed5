#pragma once

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe at the path: opening it for reading waits for a writer, reading it waits for data.
inline std::string MakeFifo(const std::string& path)
{
    ::mkfifo(path.c_str(), 0600);
    return path;
}

// Runs the call on a thread of its own; true when it returned without anyone writing to the FIFO.
// A call still waiting on the FIFO after a few seconds is set free by a writer that opens the FIFO
// and closes it again (an end of file), so a test of a hang fails instead of hanging itself.
template <typename Call> bool ReturnsWithoutWriter(const std::string& fifoPath, Call call)
{
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
        return true;
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
    {
        const int writer = ::open(fifoPath.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    return false;
}
