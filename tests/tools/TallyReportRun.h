#pragma once

#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <string>

#include <sys/wait.h>

struct RunResult
{
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the program in the folder with the arguments.
inline RunResult RunTool(const std::string& program, const TemporaryFolder& folder,
                         const std::string& arguments)
{
    const std::string command =
        "cd '" + folder.PathOf("") + "' && '" + program + "' " + arguments + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadFileBytes(folder.PathOf("stdout.txt")),
            ReadFileBytes(folder.PathOf("stderr.txt"))};
}

// Runs the program as RunTool does, but under a file-size limit of nBlocks (ulimit -f). Its stdout
// and stderr, together in out, go through a pipe, which the limit does not cover.
inline RunResult RunToolWithFileSizeLimit(const std::string& program, const TemporaryFolder& folder,
                                          const std::string& arguments, int nBlocks)
{
    const std::string command = "cd '" + folder.PathOf("") + "' && { (ulimit -f " + std::to_string(nBlocks) +
                                " && exec '" + program + "' " + arguments +
                                ") 2>&1; echo \"exit $?\"; } | cat >output.txt";
    std::system(command.c_str());
    std::string out = ReadFileBytes(folder.PathOf("output.txt"));
    const auto exitLine = out.rfind("exit ");
    const int exitCode = exitLine == std::string::npos ? -1 : std::atoi(out.c_str() + exitLine + 5);
    out.erase(std::min(exitLine, out.size()));
    return {exitCode, out, {}};
}

// Runs tally-report in a folder of its own (so no userfood.txt is found) with the arguments.
inline RunResult RunTallyReport(const TemporaryFolder& folder, const std::string& arguments)
{
    return RunTool(LIPOTRAK_TALLY_REPORT, folder, arguments);
}

// The output with every run of blanks shrunk to one, so checks do not depend on column widths.
inline std::string Squeezed(const std::string& text)
{
    std::string squeezed;
    for (const char c : text)
        if (c != ' ' || squeezed.empty() || squeezed.back() != ' ')
            squeezed += c;
    return squeezed;
}
