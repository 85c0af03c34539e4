#pragma once

// The output of quorin-tool, checked: a command whose output did not all reach its file or
// pipe (a full disk, a reader gone) fails, whatever the command made of it.

// Makes stdout a stream that keeps the reason of its first failed write. Call before any
// output.
void UseCheckedOutput();
// Flushes and closes stdout; when any of its output was lost, says so in one line on stderr
// (with the reason) and turns an exit code of 0 into 1.
int FinishOutput(int code);
