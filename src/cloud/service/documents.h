#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

#include "base/json.h"
#include "cloud/path.h"
#include "cloud/selection.h"
#include "cloud/store/store.h"

namespace yumblet::cloud {

// The document that holds the node at a path, and the way on from there. A path of one key has an empty id.
DocumentKey DocumentOf(const Path& path);
std::span<const std::string> PathInDocument(const Path& path);

// Works out an answer that was settled earlier. Those to many listeners share their document until then.
using Reading = std::function<std::shared_ptr<const Json>()>;

// The documents of one transaction, as values. Each is parsed once.
class Documents {
 public:
  explicit Documents(Transaction& transaction) : transaction_(transaction) {}

  // Null when there is none. Throws a Refusal for a damaged one, which therefore is never written over. The
  // value lasts until the document is next put.
  const Json& Get(const DocumentKey& key);
  // Null erases. `text` is the value's JSON text, for a caller that has it already.
  void Put(const DocumentKey& key, Json value);
  void Put(const DocumentKey& key, Json value, const std::string& text);
  // The documents of highest rank, as a map by id.
  Json Highest(const std::string& collection, size_t count);

  // The answer to a query, whoever may ask.
  Reading Read(const Path& path, const Selection& selection);

  // The bytes read from the store and written to it so far.
  size_t Weight() const { return weight_; }
  // How many documents have been put so far, so that an answer worked out earlier can tell that it is stale.
  size_t Puts() const { return puts_; }

 private:
  std::shared_ptr<const Json> Share(const DocumentKey& key);
  Json Parse(const std::string& collection, const std::string& body);

  Transaction& transaction_;
  std::map<DocumentKey, std::shared_ptr<const Json>> parsed_;
  // The highest players, by how many were asked for.
  std::map<size_t, std::shared_ptr<const Json>> leaders_;
  size_t weight_ = 0;
  size_t puts_ = 0;
};

}  // namespace yumblet::cloud
