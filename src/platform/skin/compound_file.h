#pragma once

// The OLE2 compound-file format (structured storage) of the skin files, read and written
// whole in memory through libgsf, so that files made on Windows open here and back.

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
// are not a readable compound file.
std::optional<CompoundStorage> ReadCompoundFile(const QByteArray& bytes, QString* error);
// The bytes of a compound file holding `root`; nullopt when libgsf fails to write it.
std::optional<QByteArray> WriteCompoundFile(const CompoundStorage& root);
