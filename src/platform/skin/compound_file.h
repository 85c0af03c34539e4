#pragma once

// The OLE2 compound-file format (structured storage) of the skin files, read and written
// whole in memory through libgsf, so that files made on Windows open here and back.

#include "platform/skin/compound_budget.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// One storage of a compound file: its streams and its sub-storages, by UTF-8 name.
struct CompoundStorage {
    std::map<std::string, std::vector<std::uint8_t>> streams;
    std::map<std::string, CompoundStorage> storages;
};

// The root storage of a compound file's bytes; nullopt (and `error` says why) when the bytes
// are not a sound compound file (compound_directory.h), hold more than compound_budget.h
// allows, or libgsf reads them otherwise than their directory says.
std::optional<CompoundStorage> ReadCompoundFile(const QByteArray& bytes, QString* error);
// What keeps `root` from being a skin that opens again (see CompoundBudget); nullopt when
// nothing does.
std::optional<QString> CompoundLimitsProblem(const CompoundStorage& root);
// The bytes of a compound file holding `root`; nullopt when libgsf fails to write it or a
// name does not fit the format (CompoundNameProblem). Any other limit is the caller's
// business: a test writes files past them.
std::optional<QByteArray> WriteCompoundFile(const CompoundStorage& root);
