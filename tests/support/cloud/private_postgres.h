#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/cloud/child_process.h"

namespace yumblet::cloud {

// A real PostgreSQL with one empty database, kept in a folder and reached only through a socket there.
class PrivatePostgres {
 public:
  // Only a benchmark has to wait for the disk.
  enum class Durability { Full, None };

  explicit PrivatePostgres(const std::filesystem::path& folder, Durability durability = Durability::None);
  ~PrivatePostgres() { Stop(); }

  std::string ConnectionText() const;
  // As abruptly as a crash.
  void Stop();
  void Start();

 private:
  const std::filesystem::path data_;
  const Durability durability_;
  std::optional<ChildProcess> process_;
};

}  // namespace yumblet::cloud
