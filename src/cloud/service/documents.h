#pragma once

#include <map>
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

// The documents of one transaction, as values. Each is parsed once.
class Documents {
 public:
  explicit Documents(Transaction& transaction) : transaction_(transaction) {}

  // Null when there is none. Throws a Refusal for a damaged one, which therefore is never written over.
  const Json& Get(const DocumentKey& key);
  // Null erases. `text` is the value's JSON text, for a caller that has it already.
  void Put(const DocumentKey& key, Json value);
  void Put(const DocumentKey& key, Json value, const std::string& text);
  // The documents of highest rank, as a map by id.
  Json Highest(const std::string& collection, size_t count);

  // The answer to a query, whoever may ask.
  Json Read(const Path& path, const Selection& selection);

 private:
  Transaction& transaction_;
  std::map<DocumentKey, Json> parsed_;
};

}  // namespace yumblet::cloud
