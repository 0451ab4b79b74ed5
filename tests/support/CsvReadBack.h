#pragma once

#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <string>
#include <vector>

// Reads a CSV file back with Python's csv module and compares its rows with the expected ones.
// Returns empty text when they are equal, else what Python saw.
inline std::string CompareCsvWithPython(const TemporaryFolder& folder, const std::string& csvPath,
                                        const std::vector<std::vector<std::string>>& expectedRows)
{
    std::string expected;
    for (const std::vector<std::string>& row : expectedRows)
    {
        for (std::size_t i = 0; i < row.size(); ++i)
            expected += (i ? "\t" : "") + row[i];
        expected += '\n';
    }
    folder.Write("expected.tsv", expected);
    folder.Write("compare.py", R"(import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:
    rows = list(csv.reader(f, strict=True))
with open(sys.argv[2], encoding='utf-8') as f:
    expected = [line.split('\t') for line in f.read().split('\n')[:-1]]
if rows != expected:
    print('read', rows, '\nexpected', expected)
    sys.exit(1)
)");
    const std::string command = "python3 '" + folder.PathOf("compare.py") + "' '" + csvPath + "' '" +
                                folder.PathOf("expected.tsv") + "' >'" + folder.PathOf("python.txt") +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    return status == 0
               ? std::string()
               : "python3 exit " + std::to_string(status) + ": " + ReadFileBytes(folder.PathOf("python.txt"));
}
