#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace yumblet::cloud {

// The cloud is kept as documents: "players/abc" is the document "abc" of the collection "players".
struct DocumentKey {
  auto operator<=>(const DocumentKey&) const = default;

  std::string collection;
  std::string id;
};

struct StoredDocument {
  std::string id;
  std::string body;
};

// Why a store could not do its work, as far as it can tell.
enum class StoreFault {
  Other,
  // Its file is no longer whole, or is not the store's at all.
  Damaged,
  // There is no room left on the disk.
  DiskFull,
  // Its folder or its file cannot be written.
  ReadOnly,
};

// What a store throws when it cannot do its work. The message is for the log, and holds no stored value.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(const std::string& message, StoreFault fault = StoreFault::Other)
      : runtime_error(message), fault_(fault) {}

  StoreFault Fault() const { return fault_; }

 private:
  StoreFault fault_;
};

class Transaction {
 public:
  virtual std::optional<std::string> Get(const DocumentKey& key) = 0;
  // Only a document with a rank takes part in Highest.
  virtual void Put(const DocumentKey& key, const std::string& body, std::optional<int64_t> rank) = 0;
  virtual void Erase(const DocumentKey& key) = 0;
  // Highest rank first, and of equals the last id in byte order. Its cost does not grow with the collection.
  virtual std::vector<StoredDocument> Highest(const std::string& collection, size_t count) = 0;
  // Tells of documents that are about to be asked for. A store that is far away fetches them in one go.
  virtual void Expect(const std::function<std::set<DocumentKey>()>& /*keys*/) {}

 protected:
  ~Transaction() = default;
};

// What has been written through other stores on the same data.
struct ForeignWrites {
  bool IsEmpty() const { return !anywhere && documents.empty(); }

  // The store cannot tell which documents have changed.
  bool anywhere = false;
  std::set<DocumentKey> documents;
};

enum class Access { Read, Write };

// Keeps documents and knows nothing of what they mean. One thread uses it at a time. After a StoreError the next call
// tries afresh.
class Store {
 public:
  virtual ~Store() = default;

  // Runs `work` as if nobody else used the data. Its writes are durable on return, and undone when it throws. A store
  // may undo `work` and run it again to settle a conflict.
  virtual void Transact(Access access, const std::function<void(Transaction&)>& work) = 0;

  // Those since the last call. It is called often, so it must be cheap and must not wait.
  virtual ForeignWrites TakeForeignWrites() = 0;
};

}  // namespace yumblet::cloud
