/*
 * Does the work on the store's files and rows around opening it: it tells what sits at the path,
 * builds a new store, moves a damaged one aside and lists the ways to read one without writing.
 * LoadPrefsRows sorts rows into readable and unreadable ones, and its second list is what
 * SetAsideRows takes. Failures come back as SQLite codes or errno values, which SystemErrorOf and
 * IsDamage sort into system trouble and damage.
 */
#include "engine/prefs/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

namespace gh {
namespace {

bool Exists(const std::string& path) {
    // lstat does not follow links, so a link to nothing still counts as a name that is taken.
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::string DescribeValue(sqlite3_stmt* stmt, int col) {
    switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(stmt, col)) + " bytes";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_NULL:
            return "no value";
        // LoadPrefsRows takes text and integers that fit before it calls this, which leaves only
        // wide integers here.
        default:
            return "an integer wider than 32 bits";
    }
}

// A file: URI for `path`; the characters that mean something in a URI are escaped.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    // Unsigned, so that bytes from 0x80 up compare and print as two hex digits, which is all that
    // buf has room for. A path "/a/50%?" becomes "file:/a/50%25%3F", and the "?" added at the end
    // is then the only one that starts the query.
    for (unsigned char c : path) {
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + query;
}

void SyncFolderOf(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0: the folder is empty and
    // "." is opened instead. For "/x" the slash is kept, which gives the root.
    std::string dir = path.substr(0, path.find_last_of('/') + 1);
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

StoreFileState InspectStoreFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        // stat follows a link and lstat does not, so a name that only lstat finds is a link whose
        // target cannot be reached.
        if (::lstat(path.c_str(), &st) == 0) return StoreFileState::kDangling;
        // Laid over a new store, a log would bring back pages of the one that is gone.
        return Exists(path + "-wal") ? StoreFileState::kOrphanLog : StoreFileState::kMissing;
    }
    if (!S_ISREG(st.st_mode)) return StoreFileState::kNotAFile;
    return st.st_size == 0 ? StoreFileState::kEmpty : StoreFileState::kRegular;
}

int LoadPrefsRows(sqlite3* db, PrefsValues* values, std::vector<UnreadableRow>* bad,
                  std::string* error) {
    SqliteStmt stmt;
    int rc = stmt.Prepare(db, "SELECT key, value FROM prefs");
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = stmt.get();
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(k ? k : "", sqlite3_column_bytes(s, 0));
        int type = sqlite3_column_type(s, 1);
        sqlite3_int64 i = sqlite3_column_int64(s, 1);
        // 2147483647 is still taken as an int, while 2147483648 goes to `bad`; cutting it to 32
        // bits would change the player's value silently.
        if (type == SQLITE_INTEGER && i >= std::numeric_limits<int32_t>::min() &&
            i <= std::numeric_limits<int32_t>::max()) {
            values->Set(key, static_cast<int32_t>(i));
        } else if (type == SQLITE_TEXT) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            values->Set(key, std::string(t, sqlite3_column_bytes(s, 1)));
        } else {
            bad->push_back({key, DescribeValue(s, 1)});
        }
        // Lets the loop condition step again. Any code other than SQLITE_ROW ends the loop, and
        // only SQLITE_DONE means that every row was read.
        rc = SQLITE_OK;
    }
    if (rc == SQLITE_DONE) return SQLITE_OK;
    if (error) *error = sqlite3_errmsg(db);
    return rc;
}

int SetAsideRows(sqlite3* db, const std::vector<UnreadableRow>& bad, std::string* error) {
    SqliteStmt copy, drop;
    // IMMEDIATE takes the write lock at the start, so no other connection can change a row between
    // its copy and its delete.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = copy.Prepare(db,
                          "INSERT INTO unreadable(key, value) "
                          "SELECT key, value FROM prefs WHERE key = ?1");
    if (rc == SQLITE_OK) rc = drop.Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    for (size_t n = 0; rc == SQLITE_OK && n < bad.size(); ++n) {
        // The copy must run first: once the row is gone from prefs, the INSERT would select
        // nothing and the value would be lost.
        for (sqlite3_stmt* s : {copy.get(), drop.get()}) {
            sqlite3_bind_text(s, 1, bad[n].key.data(), static_cast<int>(bad[n].key.size()),
                              SQLITE_STATIC);
            rc = sqlite3_step(s) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
            sqlite3_reset(s);
            if (rc != SQLITE_OK) break;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Read before the ROLLBACK, which would replace the connection's message with its own.
        if (error) *error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

bool CreateFreshStore(const std::string& path, int* err, std::string* error) {
    // Only a half-made store of our own can sit under this name: it never holds the
    // player's values, because it is renamed into place only once complete.
    std::string scratch = path + ".new";
    for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((scratch + suffix).c_str());
    *err = 0;
    // Making the file here gives a plain errno when the folder refuses it, and SQLite then only
    // has to open an empty file, without its create flag.
    int fd = ::open(scratch.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *err = errno;
        *error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    SqliteDb db;
    int rc = db.Open(scratch, SQLITE_OPEN_READWRITE, error);
    std::string mode;
    // WAL mode is recorded in the database file itself, so it survives the rename.
    if (rc == SQLITE_OK) rc = db.QueryText("PRAGMA journal_mode = WAL", &mode, error);
    if (rc == SQLITE_OK) rc = db.Exec(kPrefsSchema, error);
    // Asked before Close, since the errno is kept by the open connection.
    if (rc != SQLITE_OK) *err = SystemErrorOf(db.get(), rc);
    // Closing the last connection folds the log into the main file. The rename moves that one file
    // only, so it must hold everything by then.
    db.Close();
    if (rc == SQLITE_OK && ::rename(scratch.c_str(), path.c_str()) != 0) {
        *err = errno;
        *error = std::strerror(errno);
        // Sends a failed rename through the same cleanup as a failed build.
        rc = SQLITE_CANTOPEN;
    }
    if (rc != SQLITE_OK) {
        for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((scratch + suffix).c_str());
        return false;
    }
    // The rename is sure to outlast a power cut only once the folder is synced too.
    SyncFolderOf(path);
    return true;
}

bool MoveStoreAside(const std::string& path, std::string* movedTo, std::string* error) {
    std::string dest;
    for (int n = 1;; ++n) {
        dest = path + ".damaged";
        if (n > 1) dest.append(".").append(std::to_string(n));
        // All three names must be free, so that the store and its log files can move under one
        // number.
        if (!Exists(dest) && !Exists(dest + "-wal") && !Exists(dest + "-shm")) break;
    }
    if (Exists(path) && ::rename(path.c_str(), dest.c_str()) != 0) {
        *error = std::strerror(errno);
        return false;
    }
    // SQLite finds a log by the name of its database, so each suffix must follow the new name
    // directly, as in "<path>.damaged-wal".
    for (const char* suffix : {"-wal", "-shm"})
        if (Exists(path + suffix)) ::rename((path + suffix).c_str(), (dest + suffix).c_str());
    *movedTo = dest;
    return true;
}

std::vector<std::string> ReadOnlyUris(const std::string& path) {
    // With no log, or an empty one, the file is complete: reading it as immutable creates no
    // -wal/-shm files. With a log (a running or killed game) SQLite must see the log, and
    // for that it builds an index in "<path>-shm"; when it cannot grow that file (a full
    // disk) it can still build the index in memory from an empty file it is not let write.
    struct stat wal;
    if (::stat((path + "-wal").c_str(), &wal) != 0 || wal.st_size == 0)
        return {FileUri(path, "immutable=1")};
    const std::string shm = path + "-shm";
    // Makes an empty index file when there is none; without O_TRUNC, one that is there keeps its
    // content.
    int fd = ::open(shm.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
    // The last way leaves the log out, so it shows only what had already been moved into the main
    // file.
    return {FileUri(path, "mode=ro"), FileUri(path, "mode=ro&readonly_shm=1"),
            FileUri(path, "immutable=1")};
}

int SystemErrorOf(sqlite3* db, int rc) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, gives 10,
    // which is SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_OK:
            return 0;
        case SQLITE_FULL:  // SQLite keeps no errno for it
            return ENOSPC;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return db ? sqlite3_system_errno(db) : 0;
        default:
            return 0;
    }
}

bool IsDamage(int sqliteCode) {
    int primary = sqliteCode & 0xff;
    // SQLITE_ERROR is also what a query gets when the prefs table does not exist.
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

bool MakeFolders(const std::string& dir, int* err) {
    *err = 0;
    // Starts at 1 to pass over a leading slash. For "/a/b" the loop makes "/a" at position 2 and
    // "/a/b" at position 4, the end of the string.
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        // EEXIST is accepted whatever has the name; the check after the loop tells whether the
        // last part is a folder.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            *err = errno;
            return false;
        }
    }
    struct stat st;
    // stat follows links, so a link to a folder will do. An empty `dir` skips the loop and fails
    // here.
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *err = ENOTDIR;
        return false;
    }
    return true;
}

}  // namespace gh
