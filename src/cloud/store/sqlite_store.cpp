/*
 * Keeps documents as rows of one SQLite table and runs each piece of work between BEGIN and
 * COMMIT. The first Transact opens the connection, and the store then passes itself to the work as
 * its Transaction, so Get, Put, Erase and Highest count on the connection and the transaction
 * being there. The damage check uses a short-lived connection of its own and shares only
 * HoldsCloud with the store.
 */
#include "cloud/store/sqlite_store.h"

#include <fmt/core.h>

#include <utility>

#include "cloud/store/sqlite.h"

namespace yumblet::cloud {
namespace {

// Marks a file as ours: "Yumb".
constexpr int kApplicationId = 0x59756d62;

// False for a file with nothing in it yet. Throws for anybody else's.
bool HoldsCloud(Sqlite& sqlite, const std::filesystem::path& file) {
  // A new file gives "0" and "0": no mark and nothing in the schema. An unmarked file with one
  // table gives "0" and "1", and is refused.
  const auto row = sqlite.Run("SELECT application_id, (SELECT count(*) FROM sqlite_schema) FROM pragma_application_id");
  if (row.at(0).at(0) == std::to_string(kApplicationId)) return true;
  if (row.at(0) == std::vector<std::string>{"0", "0"}) return false;
  throw StoreError(fmt::format("{}: not a Yumblet cloud", file.string()), StoreFault::Damaged);
}

void CreateTables(Sqlite& sqlite) {
  // Two processes may both find the file empty. The second waits here for the write lock, and then
  // IF NOT EXISTS lets it pass over what the first has made. As the mark is committed along with
  // the tables, a crash midway leaves the file empty rather than half made.
  sqlite.Run("BEGIN IMMEDIATE");
  sqlite.Run(
      "CREATE TABLE IF NOT EXISTS documents ("
      "collection TEXT NOT NULL, id TEXT NOT NULL, rank INTEGER, body TEXT NOT NULL, PRIMARY KEY (collection, id))");
  // Ranked documents are small. With their bodies in the index, the highest lie side by side however many there are.
  sqlite.Run("CREATE INDEX IF NOT EXISTS ranking ON documents (collection, rank, id, body) WHERE rank IS NOT NULL");
  sqlite.Run(fmt::format("PRAGMA application_id = {}", kApplicationId));
  sqlite.Run("COMMIT");
}

class SqliteStore final : public Store, private Transaction {
 public:
  SqliteStore(std::filesystem::path file, std::chrono::milliseconds lockTimeout)
      : file_(std::move(file)), lockTimeout_(lockTimeout) {}

  void Transact(Access access, const std::function<void(Transaction&)>& work) override {
    if (!sqlite_) Open();
    try {
      // A writer takes the write lock at once. If it began as a reader, another's commit in
      // between could make its first write fail with SQLITE_BUSY. The work must not call Transact
      // itself: the inner BEGIN would fail, and its rollback would end the outer transaction.
      sqlite_->Run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
      work(*this);
      // The commit stands inside the try, so that one that fails is rolled back too and the
      // connection can begin again.
      sqlite_->Run("COMMIT");
    } catch (...) {
      sqlite_->RollBack();
      throw;
    }
  }

  ForeignWrites TakeForeignWrites() override {
    if (!sqlite_) return {};
    // The number changes when another connection commits, not for this one's own commits, and can
    // be compared only within one connection.
    const std::string version = sqlite_->Run("PRAGMA data_version").at(0).at(0);
    // The kept version starts empty, so the first call after opening reports foreign writes. If
    // the version then stays the same, the next call reports none.
    return {.anywhere = std::exchange(dataVersion_, version) != version};
  }

 private:
  void Open() {
    auto sqlite = std::make_unique<Sqlite>(file_, lockTimeout_);
    // This comes before the switch to the log, which writes to the file: somebody else's file must
    // throw while it is still untouched.
    const bool holdsCloud = HoldsCloud(*sqlite, file_);
    sqlite->UseWriteAheadLog();
    if (!holdsCloud) CreateTables(*sqlite);
    // Kept only once all steps have succeeded. After a throw the member is still null, and the
    // next Transact opens the file afresh.
    sqlite_ = std::move(sqlite);
  }

  std::optional<std::string> Get(const DocumentKey& key) override {
    auto rows = sqlite_->Run("SELECT body FROM documents WHERE collection = ? AND id = ?", {key.collection, key.id});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
  }

  void Put(const DocumentKey& key, const std::string& body, std::optional<int64_t> rank) override {
    // The rank is replaced along with the body, so putting a ranked document again without a rank
    // takes it out of Highest.
    sqlite_->Run(
        "INSERT INTO documents VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET rank = excluded.rank, body = excluded.body",
        {key.collection, key.id, rank ? Sqlite::Parameter(*rank) : nullptr, body});
  }

  void Erase(const DocumentKey& key) override {
    sqlite_->Run("DELETE FROM documents WHERE collection = ? AND id = ?", {key.collection, key.id});
  }

  std::vector<StoredDocument> Highest(const std::string& collection, size_t count) override {
    // The condition on rank repeats that of the partial index, without which SQLite could not use
    // it. Read backwards, the index gives this order without sorting: of a and b with rank 5 and c
    // with rank 7, a count of 2 yields c, then b.
    auto rows = sqlite_->Run(
        "SELECT id, body FROM documents WHERE collection = ? AND rank IS NOT NULL ORDER BY rank DESC, id DESC LIMIT ?",
        {collection, static_cast<int64_t>(count)});
    std::vector<StoredDocument> documents;
    for (auto& row : rows) documents.push_back({std::move(row[0]), std::move(row[1])});
    return documents;
  }

  const std::filesystem::path file_;
  const std::chrono::milliseconds lockTimeout_;
  std::unique_ptr<Sqlite> sqlite_;
  std::string dataVersion_;
};

}  // namespace

bool IsDamagedCloudFile(const std::filesystem::path& file, std::chrono::milliseconds lockTimeout) {
  try {
    Sqlite sqlite(file, lockTimeout);
    // A sound file yields the single row "ok"; otherwise the rows describe what is wrong.
    const auto check = sqlite.Run("PRAGMA quick_check");
    if (check.empty() || check.at(0).at(0) != "ok") return true;
    // Only a throw matters here. An empty file returns false and is sound.
    HoldsCloud(sqlite, file);
    return false;
  } catch (const StoreError& error) {
    return error.Fault() == StoreFault::Damaged;
  }
}

std::unique_ptr<Store> OpenSqliteStore(const std::filesystem::path& file, std::chrono::milliseconds lockTimeout) {
  return std::make_unique<SqliteStore>(file, lockTimeout);
}

}  // namespace yumblet::cloud
