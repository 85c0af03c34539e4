#pragma once

// The OLE2 compound-file format (structured storage) of the skin files, read and written
// whole in memory through libgsf, so that files made on Windows open here and back.

#include "platform/bounded_file.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a compound file read from outside may hold. A skin keeps eight streams, each a
// 108-byte record or one picture; a damaged or hostile directory may claim streams far larger
// than the file, or the same sectors many times over, so the reader counts what it takes.
inline constexpr std::uint64_t kCompoundStreamLimit = 16ull << 20;
inline constexpr std::uint64_t kCompoundContentLimit = platform::kSkinFileLimit;
inline constexpr int kCompoundEntryLimit = 1024;

// One storage of a compound file: its streams and its sub-storages, by UTF-8 name.
struct CompoundStorage {
    std::map<std::string, std::vector<std::uint8_t>> streams;
    std::map<std::string, CompoundStorage> storages;
};

// The root storage of a compound file's bytes; nullopt (and `error` says why) when the bytes
// are not a readable compound file or hold more than the limits above.
std::optional<CompoundStorage> ReadCompoundFile(const QByteArray& bytes, QString* error);
// The bytes of a compound file holding `root`; nullopt when libgsf fails to write it. It
// writes whatever it is given: keeping within the limits above is the caller's business.
std::optional<QByteArray> WriteCompoundFile(const CompoundStorage& root);

// Megabytes for a message, rounded up: "16 MB".
QString MegabytesText(std::uint64_t bytes);
