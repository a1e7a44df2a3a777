/*
 * Wraps a libpq connection so that results and the connection are freed on every path and failures
 * become a StoreError. Script and Run pass their results through Check, which takes ownership and
 * calls Fail on an error. Fail reads the connection's latest message, so it must come before any
 * further call on that connection.
 */
#include "cloud/store/postgres.h"

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

#include "base/strings.h"
#include "cloud/store/store.h"

namespace yumblet::cloud {
namespace {

// These come before the connection text, which may overrule them. They let us notice a database that has vanished.
constexpr std::pair<const char*, const char*> kDefaults[] = {
    {"connect_timeout", "5"},      {"keepalives_idle", "10"},   {"keepalives_interval", "5"},
    {"tcp_user_timeout", "20000"}, {"client_encoding", "UTF8"}, {"fallback_application_name", "yumblet-cloud"},
};

// libpq quotes what it could not use, and in a mistyped connection text that may be a part of the password.
std::string WithoutQuotations(const char* message) {
  const auto pieces = Split(Split(message, '\n').front(), '"');
  std::string text = pieces.front();
  // Odd pieces lay between quotation marks and are left out: port "abc" is bad becomes port "..."
  // is bad. After an unpaired mark the rest is dropped.
  for (size_t index = 2; index < pieces.size(); index += 2) text += "\"...\"" + pieces[index];
  return text;
}

}  // namespace

void Postgres::Closer::operator()(pg_conn* connection) const { PQfinish(connection); }

void Postgres::Closer::operator()(pg_result* result) const { PQclear(result); }

Postgres::Postgres(const std::string& connectionText) {
  // Checked ahead because a dbname that doesn't look like a connection text would be taken for a
  // plain database name.
  PQconninfoOption* const parsed = PQconninfoParse(connectionText.c_str(), nullptr);
  if (!parsed) throw StoreError("PostgreSQL: the connection text is malformed");
  PQconninfoFree(parsed);

  std::vector<const char*> names, values;
  for (const auto& [name, value] : kDefaults) {
    names.push_back(name);
    values.push_back(value);
  }
  // With the last argument true, libpq expands dbname into its settings, and later ones win over
  // the defaults before it. The null pointers end both lists.
  names.insert(names.end(), {"dbname", nullptr});
  values.insert(values.end(), {connectionText.c_str(), nullptr});
  // Owned before the status check, since a failed connection has to be closed too.
  connection_.reset(PQconnectdbParams(names.data(), values.data(), true));
  if (PQstatus(connection_.get()) != CONNECTION_OK) Fail();
  // By default libpq prints notices to stderr.
  PQsetNoticeProcessor(connection_.get(), [](void*, const char*) {}, nullptr);
}

void Postgres::Script(const char* sql) { Check(PQexec(connection_.get(), sql)); }

Postgres::Rows Postgres::Run(const char* sql, std::initializer_list<std::string> parameters) {
  // Compares addresses, not text, so sql must be a constant that stays in place and unchanged as
  // long as the connection.
  const auto known = std::ranges::find(prepared_, sql);
  const std::string name = std::to_string(known - prepared_.begin());
  if (known == prepared_.end()) {
    Check(PQprepare(connection_.get(), name.c_str(), sql, 0, nullptr));
    // Added only after PQprepare has succeeded, so that the name matches the place: with two
    // statements known, the third is named "2" and lands at index 2.
    prepared_.push_back(sql);
  }
  std::vector<const char*> values;
  for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
  const int count = static_cast<int>(values.size());
  const auto result = Check(PQexecPrepared(connection_.get(), name.c_str(), count, values.data(), nullptr, nullptr, 0));

  Rows rows(PQntuples(result.get()));
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      rows[row].emplace_back(PQgetvalue(result.get(), row, column));
    }
  }
  return rows;
}

std::vector<std::string> Postgres::TakeNotifications() {
  std::vector<std::string> payloads;
  // One call reads only as much as fits the buffer.
  for (bool hasRead = true; std::exchange(hasRead, false);) {
    if (!PQconsumeInput(connection_.get())) Fail();
    while (PGnotify* const notification = PQnotifies(connection_.get())) {
      // A listening connection hears its own notifications too, and these are skipped.
      if (notification->be_pid != PQbackendPID(connection_.get())) payloads.emplace_back(notification->extra);
      PQfreemem(notification);
      hasRead = true;
    }
  }
  return payloads;
}

std::unique_ptr<pg_result, Postgres::Closer> Postgres::Check(pg_result* result) const {
  // Owned first, so that the result is cleared when Fail throws.
  std::unique_ptr<pg_result, Closer> owned(result);
  if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK) Fail();
  return owned;
}

void Postgres::Fail() const { throw StoreError("PostgreSQL: " + WithoutQuotations(PQerrorMessage(connection_.get()))); }

// The texts x and a"b give {"x","a\"b"}, and no texts give {}. Quoting each one keeps commas,
// braces, an empty text and the word NULL from being read as array syntax.
std::string PostgresArray(const std::vector<std::string>& texts) {
  std::string array = "{";
  for (const std::string& text : texts) {
    array += array.size() == 1 ? "\"" : ",\"";
    for (const char letter : text) {
      if (letter == '"' || letter == '\\') array += '\\';
      array += letter;
    }
    array += '"';
  }
  return array + '}';
}

}  // namespace yumblet::cloud
