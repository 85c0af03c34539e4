#pragma once

#include <string>
#include <vector>

// Subcommands of quorin-tool. Each gets the arguments after its name and returns the exit code.
using ToolArgs = std::vector<std::string>;

int RunRecord(const ToolArgs& args);
int RunCheck(const ToolArgs& args);
int RunTree(const ToolArgs& args);
int RunMark(const ToolArgs& args);
int RunPage(const ToolArgs& args);
int RunFind(const ToolArgs& args);
int RunStrokes(const ToolArgs& args);

// Points the data layer at DATA-ROOT when the optional argument at `index` is given.
void UseDataRootArgument(const ToolArgs& args, size_t index);
