/*
 * Runs SQL on one SQLite connection and turns failing result codes into exceptions. Apart from the
 * switch to the log and the rollback, statements go through Run, which takes a prepared one from
 * the cache, binds the parameters, steps until no row is left and resets it. Result codes pass to
 * Check, which throws with the fault that FaultOf makes of SQLite's code and the system's error.
 */
#include "cloud/store/sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include <thread>

#include "cloud/store/store.h"

namespace yumblet::cloud {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Sqlite::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* text = std::get_if<std::string_view>(&parameter)) {
    // SQLITE_STATIC makes no copy, so the text must outlive the stepping. Run's parameters do, but
    // the binding outlasts the reset, so the next run of the same SQL has to bind every parameter
    // again.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

std::vector<std::string> ReadRow(sqlite3_stmt* statement) {
  std::vector<std::string> row(sqlite3_column_count(statement));
  for (int column = 0; std::string & text : row) {
    // The text is asked for before its length, since the conversion to text can change the number
    // of bytes. An SQL NULL gives a null pointer and leaves the string empty, so callers cannot
    // tell it from an empty text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (bytes) text.assign(bytes, sqlite3_column_bytes(statement, column));
    ++column;
  }
  return row;
}

// The system's own error comes first, as SQLite reports a file that it may not write in more ways than one.
StoreFault FaultOf(int result, int systemError) {
  // The low byte of an extended code is its primary code: 778, a failed write, gives 10,
  // SQLITE_IOERR.
  const int primary = result & 0xff;
  const bool isFileError = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL ||
                           primary == SQLITE_READONLY || primary == SQLITE_PERM;
  // The system's error counts only beside a file error, as it may be left over from an earlier
  // call. SQLITE_IOERR with ENOSPC becomes DiskFull here, where the switch below would say Other.
  if (isFileError && (systemError == ENOSPC || systemError == EDQUOT)) return StoreFault::DiskFull;
  if (isFileError && (systemError == EROFS || systemError == EACCES || systemError == EPERM)) {
    return StoreFault::ReadOnly;
  }
  switch (primary) {
    case SQLITE_FULL: return StoreFault::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return StoreFault::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return StoreFault::Damaged;
    default: return StoreFault::Other;
  }
}

}  // namespace

// SQLite refuses to close a connection that still has statements. The map of statements is
// declared after the connection, so it is destroyed first.
void Sqlite::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void Sqlite::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Sqlite::Sqlite(const std::filesystem::path& file, std::chrono::milliseconds lockTimeout)
    : file_(file), lockTimeout_(lockTimeout) {
  // A failure of these two shows when the file is opened. The file is made without opening it, because closing a
  // descriptor would drop the locks of every other connection in this process.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  ::mknod(file.c_str(), S_IFREG | S_IRUSR | S_IWUSR, 0);

  sqlite3* database = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int result = sqlite3_open_v2(file.c_str(), &database, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that Check can read its message and a throw still closes it.
  database_.reset(database);
  Check(result);
  sqlite3_busy_timeout(database, static_cast<int>(lockTimeout.count()));
}

Sqlite::Rows Sqlite::Run(std::string_view sql, std::initializer_list<Parameter> parameters) {
  // The deleter only resets, since the cache owns the statement. It also runs on a throw; without
  // it the statement would hold its lock and refuse new bindings.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql), sqlite3_reset);
  // SQLite counts parameters from 1, hence the increment before use.
  for (int index = 0; const Parameter& parameter : parameters) Check(Bind(statement.get(), ++index, parameter));
  Rows rows;
  int result;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(ReadRow(statement.get()));
  Check(result);
  return rows;
}

void Sqlite::UseWriteAheadLog() {
  // When two processes switch a new file at once, SQLite turns one away without waiting for the lock.
  const auto deadline = std::chrono::steady_clock::now() + lockTimeout_;
  // This goes past Run, which would throw on the first SQLITE_BUSY instead of letting the loop try
  // again. With a timeout of zero it is tried once.
  const auto trySwitch = [this] { return sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", {}, {}, {}); };
  int result;
  while ((result = trySwitch()) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Check(result);
  // With a write-ahead log, the NORMAL level does not sync at each commit, so a power cut could
  // undo the latest ones. The level belongs to the connection, not to the file, and has to be set
  // each time.
  Run("PRAGMA synchronous = FULL");
}

// The result is dropped on purpose: SQLite may have rolled back by itself after an error, and then
// reports that no transaction is active.
void Sqlite::RollBack() { sqlite3_exec(database_.get(), "ROLLBACK", {}, {}, {}); }

sqlite3_stmt* Sqlite::Prepare(std::string_view sql) {
  // The SQL text is the key, so values belong in parameters: spliced into the text, each would
  // leave another statement in the cache.
  if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v3(database_.get(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr));
  statements_.emplace(sql, statement);
  return statement;
}

// SQLite's message describes the latest call on the connection, so a result must be checked before
// the next call.
void Sqlite::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  throw StoreError(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(database_.get())),
                   FaultOf(result, sqlite3_system_errno(database_.get())));
}

}  // namespace yumblet::cloud
