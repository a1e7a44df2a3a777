#include "cloud/store/postgres_store.h"

#include <map>
#include <utility>

#include "base/strings.h"
#include "cloud/store/postgres.h"

namespace yumblet::cloud {
namespace {

// The time limits keep a frozen server from holding the others up. Every statement here is meant to use an index,
// including those that were planned while the table was still empty.
constexpr char kSettings[] = R"(
  SET statement_timeout = '10s';
  SET idle_in_transaction_session_timeout = '5s';
  SET enable_seqscan = off;
  SET jit = off;
  SET plan_cache_mode = force_generic_plan;
  SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off';
  LISTEN yumblet_writes)";

constexpr char kCreateTable[] = R"(
  CREATE TABLE IF NOT EXISTS yumblet_documents (
    collection text COLLATE "C", id text COLLATE "C", rank bigint, body text NOT NULL, PRIMARY KEY (collection, id)
  ) WITH (fillfactor = 80);
  CREATE INDEX IF NOT EXISTS yumblet_ranking ON yumblet_documents (collection, rank, id) WHERE rank IS NOT NULL;
  COMMIT)";

// Writers take turns, each with a whole batch of saves, so there is no conflict to settle. The lock's number is "Yumb".
constexpr char kBeginWriting[] = "BEGIN ISOLATION LEVEL READ COMMITTED; SELECT pg_advisory_xact_lock(1500867938)";
constexpr char kBeginReading[] = "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";

// Yields a row for each key, unless its document is longer than asked for.
constexpr char kFetch[] = R"(
  SELECT k.collection, k.id, d.body FROM unnest($1::text[], $2::text[]) k (collection, id)
  LEFT JOIN LATERAL (SELECT body FROM yumblet_documents WHERE collection = k.collection AND id = k.id LIMIT 1) d ON true
  WHERE coalesce(octet_length(d.body), 0) <= $3::bigint)";

constexpr char kPutAndTell[] = R"(
  WITH put AS (
    INSERT INTO yumblet_documents
    SELECT collection, id, nullif(rank, '')::bigint, body
    FROM unnest($1::text[], $2::text[], $3::text[], $4::text[]) w (collection, id, rank, body)
    ON CONFLICT (collection, id) DO UPDATE SET rank = excluded.rank, body = excluded.body
  )
  SELECT pg_notify('yumblet_writes', news) FROM unnest($5::text[]) news)";

constexpr char kErase[] = "DELETE FROM yumblet_documents WHERE collection = $1 AND id = $2";

constexpr char kHighest[] = R"(
  SELECT id, body FROM yumblet_documents WHERE collection = $1 AND rank IS NOT NULL
  ORDER BY rank DESC, id DESC LIMIT $2)";

// A document that may not be needed after all is fetched ahead only when it is small.
constexpr size_t kMaxExpectedBytes = 16 << 10;
constexpr size_t kAnyBytes = 1 << 30;
// A notification holds just under 8000 bytes: here, lines of "collection/id".
constexpr size_t kFullNewsBytes = 7000;
constexpr size_t kMaxForeignDocuments = 50'000;

// Gathers reads and writes into few statements, since each is a trip to the database.
class PostgresTransaction final : public Transaction {
 public:
  explicit PostgresTransaction(Postgres& postgres) : postgres_(postgres) {}

  std::optional<std::string> Get(const DocumentKey& key) override {
    if (!bodies_.contains(key)) Fetch({key}, kAnyBytes);
    const std::string& body = bodies_.at(key);
    return body.empty() ? std::nullopt : std::optional(body);
  }

  void Put(const DocumentKey& key, const std::string& body, std::optional<int64_t> rank) override {
    bodies_[key] = body;
    unwritten_[key] = rank;
    untold_.insert(key);
  }

  void Erase(const DocumentKey& key) override {
    postgres_.Run(kErase, {key.collection, key.id});
    bodies_[key].clear();
    unwritten_.erase(key);
    untold_.insert(key);
  }

  std::vector<StoredDocument> Highest(const std::string& collection, size_t count) override {
    Flush();
    std::vector<StoredDocument> documents;
    for (auto& row : postgres_.Run(kHighest, {collection, std::to_string(count)})) {
      documents.push_back({std::move(row[0]), std::move(row[1])});
    }
    return documents;
  }

  void Expect(const std::function<std::set<DocumentKey>()>& keys) override { Fetch(keys(), kMaxExpectedBytes); }

  void Flush() {
    if (untold_.empty()) return;
    std::vector<std::string> collections, ids, ranks, bodies;
    for (const auto& [key, rank] : std::exchange(unwritten_, {})) {
      collections.push_back(key.collection);
      ids.push_back(key.id);
      ranks.push_back(rank ? std::to_string(*rank) : "");
      bodies.push_back(bodies_.at(key));
    }
    postgres_.Run(kPutAndTell, {PostgresArray(collections), PostgresArray(ids), PostgresArray(ranks),
                                PostgresArray(bodies), PostgresArray(TakeNews())});
  }

 private:
  void Fetch(const std::set<DocumentKey>& keys, size_t maxBytes) {
    if (keys.empty()) return;
    std::vector<std::string> collections, ids;
    for (const DocumentKey& key : keys) {
      collections.push_back(key.collection);
      ids.push_back(key.id);
    }
    for (auto& row :
         postgres_.Run(kFetch, {PostgresArray(collections), PostgresArray(ids), std::to_string(maxBytes)})) {
      bodies_.try_emplace({row[0], row[1]}, std::move(row[2]));
    }
  }

  std::vector<std::string> TakeNews() {
    std::vector<std::string> news;
    for (const DocumentKey& key : std::exchange(untold_, {})) {
      // Nobody can listen to the cloud's own records.
      if (key.collection.starts_with('.')) continue;
      if (news.empty() || news.back().size() > kFullNewsBytes) news.emplace_back();
      news.back() += key.collection + '/' + key.id + '\n';
    }
    return news;
  }

  Postgres& postgres_;
  // Empty for a document that is not there.
  std::map<DocumentKey, std::string> bodies_;
  std::map<DocumentKey, std::optional<int64_t>> unwritten_;
  std::set<DocumentKey> untold_;
};

class PostgresStore final : public Store {
 public:
  explicit PostgresStore(std::string connectionText) : connectionText_(std::move(connectionText)) {}

  void Transact(Access access, const std::function<void(Transaction&)>& work) override try {
    if (!postgres_) Open();
    postgres_->Script(access == Access::Write ? kBeginWriting : kBeginReading);
    PostgresTransaction transaction(*postgres_);
    work(transaction);
    transaction.Flush();
    postgres_->Script("COMMIT");
  } catch (...) {
    // This undoes the transaction, whatever state it was left in.
    Disconnect();
    throw;
  }

  ForeignWrites TakeForeignWrites() override {
    ForeignWrites writes{.anywhere = std::exchange(hasMissedNews_, false)};
    if (!postgres_) return writes;
    try {
      for (const std::string& news : postgres_->TakeNotifications()) ReadNews(news, writes);
    } catch (const StoreError&) {
      Disconnect();
      throw;
    }
    return writes;
  }

 private:
  static void ReadNews(const std::string& news, ForeignWrites& writes) {
    if (writes.documents.size() > kMaxForeignDocuments) return void(writes.anywhere = true);
    for (const std::string& line : Split(news, '\n')) {
      const size_t slash = line.find('/');
      if (slash != line.npos) writes.documents.insert({line.substr(0, slash), line.substr(slash + 1)});
    }
  }

  void Open() {
    postgres_.emplace(connectionText_);
    postgres_->Script(kSettings);
    postgres_->Script(kBeginWriting);
    postgres_->Script(kCreateTable);
  }

  void Disconnect() {
    postgres_.reset();
    hasMissedNews_ = true;
  }

  const std::string connectionText_;
  std::optional<Postgres> postgres_;
  bool hasMissedNews_ = false;
};

}  // namespace

std::unique_ptr<Store> OpenPostgresStore(std::string connectionText) {
  return std::make_unique<PostgresStore>(std::move(connectionText));
}

}  // namespace yumblet::cloud
