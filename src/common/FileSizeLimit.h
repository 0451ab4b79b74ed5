#pragma once

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, to be reported as
// a write error like any other, instead of ending the process with SIGXFSZ part-way through a
// write and leaving its temporary file behind. Called first thing by each program.
void IgnoreFileSizeLimitSignal();
