#pragma once

#include "data/fixed_array.h"

#include <memory>
#include <string>

// Every view keeps a word table of its own, and each loads the same explanation, pinyin,
// English and gloss files: read and split once per process, those lines are shared instead.
using SharedLines = std::shared_ptr<const CStrList>;

// The lines ReadLinesInto(path, list of capacity `limit`, limit) gives, taken from the lines
// read before while the file is the same one (device, inode, size, modification time), and
// read again when it changed. nullptr when the file cannot be read.
SharedLines ReadSharedLines(const std::string& path, int limit);
