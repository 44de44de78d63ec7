#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/base/Application.h"

namespace Engine {

// Typed values under text keys, kept in "progress.json". A value is a bool, a number, a text, an enumeration, or a
// list or record of these (see Fields).
//
// Whenever the process dies, or the power is cut, the folder holds either the old values or the new ones, and never
// less than what the store read. A save writes its new file whole as "progress.json.tmp" before it touches the others,
// so one that stands there whole is the newest progress there is, which a start reads and the next save puts in place
// before it writes. A damaged file is set aside and its backup used; a failed save is logged once, and is tried again
// by every later save, which looks at what the folder holds rather than at what the failed one meant to do. Keys and
// fields that this build does not know are kept, and no file is written that would be too large to be read back. The
// store writes only files of its own making inside the folder, never through a link, and clears out of its way
// whatever else stands where it writes.
//
// Given how to read each key, the store also finds the values that are damaged: of the wrong type or out of their
// limits, or missing from the file, as a whole or in a field, while its backup holds them. Each is taken from the
// backup where that holds it sound, or else reads as its defaults where it is damaged. A file found damaged never
// becomes the backup: it is set aside by the next save, once the file that replaces it is whole, so that a process
// that dies first finds the same files again.
class SaveStore {
public:
    using ReadSaved = decltype(ApplicationInfo::readSaved);

    SaveStore();  // in the application's data folder, reading each key as the application says
    // With no folder, nothing outlasts the store; with no `readSaved`, only a file that does not parse is damaged.
    explicit SaveStore(std::string folder, ReadSaved readSaved = nullptr);
    ~SaveStore();

    // What is saved under `key`. Wherever that is missing or unsound, as a whole or in a field, `fallback` shows.
    template <class T>
    T Load(std::string_view key, T fallback) const {
        Read(key, [&](Fields& fields) { fields.Transfer(fallback); });
        return fallback;
    }

    // On disk when it returns, unless a batch is open. An unchanged value writes nothing.
    template <class T>
    void Save(std::string_view key, T value) {
        Write(key, [&](Fields& fields) { fields.Transfer(value); });
    }

    // Holds back what is saved while it lives, and then writes it as one: a process that dies keeps all or none of it.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(SaveStore& store) : _store(store) { ++store._openBatches; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SaveStore& _store;
    };

    // Whether anything has been saved.
    bool Exists() const;
    // Whether the folder holds a file of this name.
    bool HasFile(std::string_view name) const;
    // Forgets every value, and deletes the file, its backup and any unfinished file.
    void Delete();

    // Told the name of each step of a save that changes the disk, before it is taken: for tests that stop a save at
    // each of them, or make that step fail with the error that it returns.
    std::function<std::error_code(std::string_view step)> beforeEachStep;

private:
    struct Document;

    void Read(std::string_view key, const std::function<void(Fields&)>& transfer) const;
    void Write(std::string_view key, const std::function<void(Fields&)>& transfer);
    bool ReadFile(const std::string& file, Document& into);
    bool ReadUnfinished(Document& into) const;
    static bool ReadWhole(const std::string& file, Document& into);
    void MendRecords(ReadSaved readSaved, const std::string& file, const Document* backup,
                     const std::string& backupFile);
    void Flush();
    std::error_code Step(std::string_view name) const;
    std::error_code SetDamagedAside(std::string_view kept = {});
    std::error_code SetAside(const std::string& path) const;
    std::error_code MakeFolder();
    std::error_code ClearUnfinished();
    std::error_code PutInPlace();
    void Sync(const std::string& folder);
    std::error_code ReplaceFile(std::string_view text, bool& written);
    std::string PathOf(std::string_view file) const;

    std::unique_ptr<Document> _document;
    std::string _folder;
    std::vector<std::string> _damaged;   // files to be set aside once the file that replaces them is whole
    std::vector<std::string> _unsynced;  // folders whose renames or new names may not yet outlast a power cut
    std::error_code _syncError;          // why the first of them could not be synced
    bool _behind = false;                // the last save did not put its file in place
    bool _heldBack = false;              // a value waits for the batches to end
    int _openBatches = 0;
};

// The store in this run's data folder.
SaveStore& Saves();

}  // namespace Engine
