#include "platform/skin/compound_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>

namespace {

void Silent(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

void InitGsf() {
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        // libgsf writes a line to standard error about each damage it meets in a file; the
        // skin file tells the user once, in its own words, what became of that file.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, G_LOG_LEVEL_MASK, Silent, nullptr);
    });
}

struct Unref {
    void operator()(gpointer object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using GsfPtr = std::unique_ptr<T, Unref>;

// Depth of nested storages we follow; a deeper (or cyclic, in a damaged file) tree is refused.
constexpr int kMaxDepth = 32;

// What the reader has taken so far, against the limits of the header.
struct Budget {
    int entries = 0;
    std::uint64_t bytes = 0;
};

bool ReadStorage(GsfInfile* infile, CompoundStorage& into, int depth, Budget& budget,
                 QString* error) {
    if (depth > kMaxDepth) {
        *error = QStringLiteral("storages nested too deeply");
        return false;
    }
    const int n = gsf_infile_num_children(infile);
    for (int i = 0; i < n; ++i) {
        if (++budget.entries > kCompoundEntryLimit) {
            *error = QStringLiteral("more than %1 entries").arg(kCompoundEntryLimit);
            return false;
        }
        const char* name = gsf_infile_name_by_index(infile, i);
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(infile, i));
        if (!name || !child) {
            *error = QStringLiteral("unreadable entry %1").arg(i);
            return false;
        }
        GsfInfile* sub = GSF_IS_INFILE(child.get()) ? GSF_INFILE(child.get()) : nullptr;
        if (sub && gsf_infile_num_children(sub) >= 0) {
            if (!ReadStorage(sub, into.storages[name], depth + 1, budget, error))
                return false;
            continue;
        }
        // Sizes come from the file's directory: checked before anything is allocated.
        const gsf_off_t size = gsf_input_size(child.get());
        const QString stream = QString::fromUtf8(name);
        if (size < 0 || static_cast<std::uint64_t>(size) > kCompoundStreamLimit) {
            *error = QStringLiteral("stream %1 is larger than %2")
                         .arg(stream, MegabytesText(kCompoundStreamLimit));
            return false;
        }
        budget.bytes += static_cast<std::uint64_t>(size);
        if (budget.bytes > kCompoundContentLimit) {
            *error = QStringLiteral("its streams come to more than %1")
                         .arg(MegabytesText(kCompoundContentLimit));
            return false;
        }
        std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
        if (size > 0 && !gsf_input_read(child.get(), static_cast<size_t>(size), bytes.data())) {
            *error = QStringLiteral("stream %1 is cut short").arg(stream);
            return false;
        }
        into.streams[name] = std::move(bytes);
    }
    return true;
}

bool WriteStorage(GsfOutfile* outfile, const CompoundStorage& storage) {
    bool ok = true;
    for (const auto& [name, bytes] : storage.streams) {
        GsfPtr<GsfOutput> child(gsf_outfile_new_child(outfile, name.c_str(), FALSE));
        if (!child)
            return false;
        if (!bytes.empty())
            ok = gsf_output_write(child.get(), bytes.size(), bytes.data()) && ok;
        ok = gsf_output_close(child.get()) && ok;
    }
    for (const auto& [name, sub] : storage.storages) {
        GsfPtr<GsfOutput> child(gsf_outfile_new_child(outfile, name.c_str(), TRUE));
        if (!child)
            return false;
        ok = WriteStorage(GSF_OUTFILE(child.get()), sub) && ok;
        ok = gsf_output_close(child.get()) && ok;
    }
    return ok;
}

} // namespace

std::optional<CompoundStorage> ReadCompoundFile(const QByteArray& bytes, QString* error) {
    InitGsf();
    QString ignored;
    if (!error)
        error = &ignored;
    GsfPtr<GsfInput> input(gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()),
                                                bytes.size(), FALSE));
    GError* gerror = nullptr;
    GsfPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &gerror));
    if (!ole) {
        *error =
            gerror ? QString::fromUtf8(gerror->message) : QStringLiteral("not a compound file");
        if (gerror)
            g_error_free(gerror);
        return std::nullopt;
    }
    CompoundStorage root;
    Budget budget;
    if (!ReadStorage(ole.get(), root, 0, budget, error))
        return std::nullopt;
    return root;
}

std::optional<QByteArray> WriteCompoundFile(const CompoundStorage& root) {
    InitGsf();
    GsfPtr<GsfOutput> memory(gsf_output_memory_new());
    bool ok = false;
    {
        GsfPtr<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
        if (!ole)
            return std::nullopt;
        ok = WriteStorage(ole.get(), root);
        ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
    }
    if (!ok)
        return std::nullopt;
    const gsf_off_t size = gsf_output_size(memory.get());
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    if (size <= 0 || !data)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString MegabytesText(std::uint64_t bytes) {
    return QStringLiteral("%1 MB").arg((bytes + (1u << 20) - 1) >> 20);
}
