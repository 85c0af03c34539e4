// CSkinFile over arbitrary compound files, and the property records the drawn views load from
// them (LoadProperties: the first 108 bytes of the view's ".dat" stream). What a skin holds
// is written back as it was read: the compound file's streams through libgsf, and a record
// byte for byte. The file is committed and read again.
#include "require.h"
#include "scratch_root.h"

#include "platform/skin/compound_file.h"
#include "platform/skin/skin_file.h"
#include "practice/property_record.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <string>

namespace {

using fuzz::Require;

bool SameStorage(const CompoundStorage& a, const CompoundStorage& b) {
    if (a.streams != b.streams || a.storages.size() != b.storages.size())
        return false;
    return std::equal(a.storages.begin(), a.storages.end(), b.storages.begin(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && SameStorage(x.second, y.second);
                      });
}

// As CGDIDraw::LoadProperties reads a view's record, and as SaveProperties writes it back.
void LoadProperties(CSkinStream* stream) {
    Require(stream != nullptr, "an open skin gives the view's stream");
    std::uint8_t buffer[PropertyRecord::kSize] = {};
    stream->Seek(0);
    const int got = stream->Read(buffer, PropertyRecord::kSize);
    Require(got >= 0 && got <= PropertyRecord::kSize, "a read copies at most what was asked");
    const std::optional<PropertyRecord> record = PropertyRecord::Parse(buffer, got);
    Require(record.has_value() == (got == PropertyRecord::kSize),
            "a record is read exactly when 108 bytes are there");
    if (!record)
        return;
    const auto bytes = record->Bytes();
    Require(std::equal(bytes.begin(), bytes.end(), buffer), "a record writes back byte for byte");
    stream->Seek(0);
    Require(stream->Write(bytes.data(), PropertyRecord::kSize) == PropertyRecord::kSize,
            "a record is written whole");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    if (const std::optional<CompoundStorage> read = ReadCompoundFile(bytes, &error)) {
        const std::optional<QByteArray> written = WriteCompoundFile(*read);
        Require(written.has_value(), "what was read can be written");
        const std::optional<CompoundStorage> again = ReadCompoundFile(*written, &error);
        Require(again && SameStorage(*read, *again), "a written file reads back the same");
    }

    const fuzz::ScratchRoot& root = fuzz::ScratchRoot::Get();
    root.Write("Skins/fuzz.skn", std::string_view(bytes.data(), static_cast<size_t>(size)));
    root.Remove("Skins/fuzz.skn.bad");
    const QString path = QString::fromStdString(root.File("Skins/fuzz.skn"));
    {
        CSkinFile skin;
        skin.SetReporter([](const QString&) {});
        skin.Open(path);
        Require(skin.IsOpen(), "a skin is open whatever the file held");
        for (const char* view : {"CBListA", "CBListB", "CBSkim", "CBTest"})
            LoadProperties(skin.OpenStream(std::string(view) + ".dat", false));
        // A skin that opened commits, unless the records the views add take it past a limit
        // of what a skin may hold; that is told, and the file stays as it was.
        std::string refused;
        skin.SetReporter([&](const QString& line) { refused = line.toStdString(); });
        Require(skin.Close(true) || refused.find(" more than ") != std::string::npos,
                "a skin in a writable folder commits");
    }
    CSkinFile reopened;
    std::string told;
    reopened.SetReporter([&](const QString& line) { told = line.toStdString(); });
    reopened.Open(path);
    Require(told.empty(), "a committed skin opens without a word");
    reopened.Close(false);
    return 0;
}
