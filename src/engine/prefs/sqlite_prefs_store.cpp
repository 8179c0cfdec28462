/*
 * Answers from values held in memory and passes a change on to the writer when the in-memory set
 * or erase returns true. Memory is updated first, then Record is called on the same thread, before
 * the setter returns.
 */
#include "engine/prefs/sqlite_prefs_store.h"

#include "engine/prefs/data_folder_lock.h"

namespace gh {

SqlitePrefsStore::SqlitePrefsStore(std::string path, SqliteDb db, PrefsValues values,
                                   uint64_t coveredGen, std::unique_ptr<DataFolderLock> lock,
                                   const PrefsStoreOptions& options)
    : values_(std::move(values)), lock_(std::move(lock)) {
    // Taken before path is moved from below: "/data/prefs.db" gives "/data".
    std::string dir = path.substr(0, path.find_last_of('/'));
    writer_ = std::make_unique<PrefsWriter>(std::move(path), std::move(dir), std::move(db),
                                            coveredGen, options);
}

SqlitePrefsStore::~SqlitePrefsStore() {
    // Everything is committed and the connections are closed before the lock goes.
    writer_.reset();
    lock_.reset();
}

void SqlitePrefsStore::SetInt(std::string_view key, int32_t value) {
    // Find reads the value back, so the writer gets what memory now holds.
    if (values_.Set(key, value)) writer_->Record(key, values_.Find(key));
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    if (values_.Set(key, std::string(value))) writer_->Record(key, values_.Find(key));
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    if (values_.Erase(key)) writer_->Record(key, nullptr);
}

}  // namespace gh
