/*
 * Turns compound file bytes into nested maps of streams and storages, and back, through libgsf.
 * Reading first walks the directory with WalkCompoundDirectory, then compares each entry libgsf
 * returns with that outline. Writing checks names only; the limits on counts, depth and sizes are
 * a separate question, answered by CompoundLimitsProblem. Both directions set up libgsf on first
 * use and hold its objects in GsfPtr, so early returns release them.
 */
#include "platform/skin/compound_file.h"

#include "platform/skin/compound_directory.h"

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
    // Reading and writing both come here; call_once keeps the set-up single even when two threads
    // arrive together.
    std::call_once(once, [] {
        gsf_init();
        // libgsf writes a line to standard error about each damage it meets in a file; the
        // skin file tells the user once, in its own words, what became of that file.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, G_LOG_LEVEL_MASK, Silent, nullptr);
    });
}

// Gives back the one reference a GsfPtr owns. It suits functions that return a new reference, as
// the constructors and child calls here do.
struct Unref {
    void operator()(gpointer object) const {
        if (object)
            g_object_unref(object);
    }
};
template <class T> using GsfPtr = std::unique_ptr<T, Unref>;

// Reads what libgsf holds of one storage, checked against what the directory says it holds:
// libgsf drops what it cannot read without failing, and a skin read short would be committed
// short.
bool ReadStorage(GsfInfile* infile, const CompoundOutline& expected, CompoundStorage& into,
                 QString* error) {
    const auto differs = [error](const QString& what) {
        *error = QStringLiteral("libgsf reads it otherwise than its directory says (%1)").arg(what);
        return false;
    };
    const int n = gsf_infile_num_children(infile);
    // The count catches entries libgsf dropped; the lookups in the loop cannot, since they only
    // see entries it returns. The negative test comes first because the cast would turn -1 into a
    // huge number.
    if (n < 0 || static_cast<size_t>(n) != expected.streams.size() + expected.storages.size())
        return differs(QStringLiteral("%1 entries where it lists %2")
                           .arg(n)
                           .arg(expected.streams.size() + expected.storages.size()));
    for (int i = 0; i < n; ++i) {
        const char* name = gsf_infile_name_by_index(infile, i);
        GsfPtr<GsfInput> child(gsf_infile_child_by_index(infile, i));
        if (!name || !child)
            return differs(QStringLiteral("entry %1 unreadable").arg(i));
        const QString text = QString::fromUtf8(name);
        GsfInfile* sub = GSF_IS_INFILE(child.get()) ? GSF_INFILE(child.get()) : nullptr;
        // Being a GsfInfile does not make a child a storage: libgsf uses that class for the
        // streams of an OLE file too, and these answer with a negative count. An empty storage
        // answers 0 and is still taken as one.
        if (sub && gsf_infile_num_children(sub) >= 0) {
            const auto storage = expected.storages.find(name);
            if (storage == expected.storages.end())
                return differs(QStringLiteral("a storage %1 it does not list").arg(text));
            // The recursion goes no deeper than the outline, whose nesting the walk has already
            // held to kCompoundDepthLimit.
            if (!ReadStorage(sub, storage->second, into.storages[name], error))
                return false;
            continue;
        }
        const auto stream = expected.streams.find(name);
        if (stream == expected.streams.end())
            return differs(QStringLiteral("a stream %1 it does not list").arg(text));
        // The size was checked against the limits when the directory was walked.
        const gsf_off_t size = gsf_input_size(child.get());
        // Checked before the buffer is allocated, so the allocation is never larger than a size
        // the walk accepted.
        if (size < 0 || static_cast<std::uint64_t>(size) != stream->second)
            return differs(QStringLiteral("stream %1 of %2 bytes where it lists %3")
                               .arg(text)
                               .arg(size)
                               .arg(stream->second));
        std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
        // An empty stream skips the read, as there is nothing to fetch and the vector's data() may
        // be null.
        if (size > 0 && !gsf_input_read(child.get(), static_cast<size_t>(size), bytes.data())) {
            *error = QStringLiteral("stream %1 is cut short").arg(text);
            return false;
        }
        into.streams[name] = std::move(bytes);
    }
    return true;
}

// One budget is passed by reference through all levels, so entries and bytes add up over the whole
// file, while `depth` grows by one per storage.
std::optional<QString> StorageLimitsProblem(const CompoundStorage& storage, int depth,
                                            CompoundBudget& budget) {
    for (const auto& [name, bytes] : storage.streams) {
        if (auto problem = budget.TakeEntry(name, depth))
            return problem;
        if (auto problem = budget.TakeStream(name, bytes.size()))
            return problem;
    }
    for (const auto& [name, sub] : storage.storages) {
        if (auto problem = budget.TakeEntry(name, depth))
            return problem;
        // TakeEntry runs before each descent, so storages nested too deep stop the recursion at
        // the first entry past the limit.
        if (auto problem = StorageLimitsProblem(sub, depth + 1, budget))
            return problem;
    }
    return std::nullopt;
}

// Asks CompoundNameProblem about each name, down through the sub-storages; counts and sizes play
// no part.
bool NamesFit(const CompoundStorage& storage) {
    for (const auto& [name, bytes] : storage.streams) {
        if (CompoundNameProblem(name))
            return false;
    }
    for (const auto& [name, sub] : storage.storages) {
        if (CompoundNameProblem(name) || !NamesFit(sub))
            return false;
    }
    return true;
}

bool WriteStorage(GsfOutfile* outfile, const CompoundStorage& storage) {
    bool ok = true;
    for (const auto& [name, bytes] : storage.streams) {
        GsfPtr<GsfOutput> child(gsf_outfile_new_child(outfile, name.c_str(), FALSE));
        if (!child)
            return false;
        // An empty stream is still created and closed, so it keeps its entry in the file.
        if (!bytes.empty())
            ok = gsf_output_write(child.get(), bytes.size(), bytes.data()) && ok;
        // The call stands left of `&& ok` so that it runs even after an earlier failure: each
        // child gets closed, and the failure is still remembered.
        ok = gsf_output_close(child.get()) && ok;
    }
    for (const auto& [name, sub] : storage.storages) {
        GsfPtr<GsfOutput> child(gsf_outfile_new_child(outfile, name.c_str(), TRUE));
        if (!child)
            return false;
        // The sub-storage's content is written before the storage itself is closed.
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
    // libgsf sees only a file whose directory holds together.
    const std::optional<CompoundOutline> outline = WalkCompoundDirectory(bytes, error);
    if (!outline)
        return std::nullopt;
    // FALSE leaves the memory with `bytes`: libgsf reads it in place and does not free it, so
    // `bytes` must stay unchanged until `ole` and `input` are gone.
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
    // A failure part of the way through discards `root`, so a caller never receives half a skin.
    if (!ReadStorage(ole.get(), *outline, root, error))
        return std::nullopt;
    return root;
}

std::optional<QString> CompoundLimitsProblem(const CompoundStorage& root) {
    CompoundBudget budget;
    // Entries directly in the root have depth 1, the same counting as in the directory walk.
    return StorageLimitsProblem(root, 1, budget);
}

std::optional<QByteArray> WriteCompoundFile(const CompoundStorage& root) {
    InitGsf();
    // libgsf would cut a longer name, or write it over the entry's other fields.
    if (!NamesFit(root))
        return std::nullopt;
    GsfPtr<GsfOutput> memory(gsf_output_memory_new());
    bool ok = false;
    {
        // The inner scope releases the OLE writer before the finished bytes are fetched from
        // `memory`.
        GsfPtr<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
        if (!ole)
            return std::nullopt;
        ok = WriteStorage(ole.get(), root);
        // Closing completes the compound file, since libgsf writes its tables and directory then;
        // a failure here spoils the file as much as a failed stream.
        ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
    }
    if (!ok)
        return std::nullopt;
    const gsf_off_t size = gsf_output_size(memory.get());
    const guint8* data = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    if (size <= 0 || !data)
        return std::nullopt;
    // Makes a copy, because `data` belongs to `memory`, which is released on return.
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
