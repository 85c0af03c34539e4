#pragma once

#include <string>
#include <vector>

// Checks the data root the word data reads from (platform::DataRoot()): record counts, chains
// that never meet a missing key, class codes that name categories, the line files, the verse
// positions, the research tables and the stroke file when there is one, and in the text files
// NUL bytes and bytes that are not GBK. Files are read as the loaders read them (a directory, a
// pipe, a device or a file over the data-file limit cannot be read). One finding per problem, in
// UTF-8, naming the file and the entry or line; more than ten of one kind in one file come as one
// line with their count. An empty result means the root is clean.
std::vector<std::string> CheckDataRoot();
