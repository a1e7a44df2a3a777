#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "base/json.h"

namespace yumblet::cloud {

class Store;

// Reads and writes a cloud past its access rules, as its operator could. Running games hear of the writes.
class CloudFile {
 public:
  // Makes a new cloud when the file is missing.
  explicit CloudFile(const std::filesystem::path& file);
  explicit CloudFile(std::unique_ptr<Store> store);
  ~CloudFile();

  // Null when there is nothing. Of the top nodes that hold players, only "players" can be read whole.
  Json Read(std::string_view path) const;
  // Null deletes. Below a top node that holds players, write one player at a time.
  void Write(std::string_view path, const Json& value) const;
  // Makes `userId` an account, so that players can write into its garden log and its inbox.
  void AddAccount(std::string_view userId) const;

 private:
  std::unique_ptr<Store> store_;
};

}  // namespace yumblet::cloud
