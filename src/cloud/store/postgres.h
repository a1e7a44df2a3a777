#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct pg_conn;
struct pg_result;

namespace yumblet::cloud {

// A connection to PostgreSQL, for one thread at a time. Every failure is a StoreError, whose message repeats nothing of
// the connection text.
class Postgres {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  // Takes either form of libpq's connection text. What it leaves out comes from libpq's environment variables.
  explicit Postgres(const std::string& connectionText);

  // Runs statements that take no values.
  void Script(const char* sql);
  // Runs one statement, which stays prepared for the next time, and yields its rows as text. Null is the empty text.
  Rows Run(const char* sql, std::initializer_list<std::string> parameters);
  // The payloads of the notifications that other connections have sent. Does not wait.
  std::vector<std::string> TakeNotifications();

 private:
  struct Closer {
    void operator()(pg_conn* connection) const;
    void operator()(pg_result* result) const;
  };

  std::unique_ptr<pg_result, Closer> Check(pg_result* result) const;
  [[noreturn]] void Fail() const;

  std::unique_ptr<pg_conn, Closer> connection_;
  // A statement's name is its place here.
  std::vector<const char*> prepared_;
};

// The texts as the value of an array parameter.
std::string PostgresArray(const std::vector<std::string>& texts);

}  // namespace yumblet::cloud
