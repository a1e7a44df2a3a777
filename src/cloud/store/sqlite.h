#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace yumblet::cloud {

// A connection to an SQLite file, for one thread at a time. Every failure is a StoreError.
class Sqlite {
 public:
  using Parameter = std::variant<std::nullptr_t, int64_t, std::string_view>;
  using Rows = std::vector<std::vector<std::string>>;

  // A missing file is made, readable only by the user.
  Sqlite(const std::filesystem::path& file, std::chrono::milliseconds lockTimeout);

  // Runs one statement, which stays prepared for the next time, and yields its rows as text.
  Rows Run(std::string_view sql, std::initializer_list<Parameter> parameters = {});
  // Makes commits durable at one sync each, and lets readers go on beside a writer.
  void UseWriteAheadLog();
  // Does nothing outside a transaction, and never throws.
  void RollBack();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* Prepare(std::string_view sql);
  void Check(int result) const;

  std::filesystem::path file_;
  std::chrono::milliseconds lockTimeout_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> statements_;
};

}  // namespace yumblet::cloud
