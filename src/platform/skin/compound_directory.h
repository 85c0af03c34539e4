#pragma once

// The directory of an OLE2 compound file, walked here before libgsf sees the file. libgsf
// follows the directory's tree by recursion and trusts what it finds: a long chain of entries
// or a deep nesting overflows its stack, and what it cannot read (an entry of unknown type, a
// cycle, a stream larger than the file, a broken chain of sectors) it leaves out without a
// word. This walk is iterative, bounded by the limits of compound_budget.h, and refuses every
// file whose header, allocation tables, directory or sizes do not hold together.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The entries of one storage as the directory holds them: stream sizes and sub-storages, by
// UTF-8 name.
struct CompoundOutline {
    std::map<std::string, std::uint64_t> streams;
    std::map<std::string, CompoundOutline> storages;
};

// The outline of the root storage of a compound file's bytes; nullopt (and `error` says
// why) when the file is damaged, or holds more than a skin may.
std::optional<CompoundOutline> WalkCompoundDirectory(const QByteArray& bytes, QString* error);
