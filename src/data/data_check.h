#pragma once

#include <string>
#include <vector>

// Checks the data root the word data reads from (platform::DataRoot()): record counts, chains
// that never meet a missing key, class codes that name categories, the line files, the verse
// positions and the research tables. One finding per problem, in UTF-8, naming the file and
// the entry or line; an empty result means the root is clean.
std::vector<std::string> CheckDataRoot();
