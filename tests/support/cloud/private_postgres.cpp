/*
 * Runs a PostgreSQL of its own for each instance, on a copy of a data folder that is set up once
 * per installed version and kept in the build folder. The constructor copies that folder, hands it
 * to the user the server runs as, and starts the server. When the tests run as root, that is an
 * unprivileged user.
 */
#include "support/cloud/private_postgres.h"

#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "support/base/temp_folder.h"

namespace yumblet::cloud {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// PostgreSQL refuses to run as root.
std::optional<uid_t> Runner() { return ::geteuid() == 0 ? std::optional(kNobody) : std::nullopt; }

void HandToRunner(const fs::path& folder) {
  // PostgreSQL rejects a data folder with wider access, whoever runs it, so this comes before the
  // check for root.
  fs::permissions(folder, fs::perms::owner_all);
  if (!Runner()) return;
  // The other user also needs to pass through the parent to reach the folder.
  fs::permissions(folder.parent_path(), fs::perms::others_exec, fs::perm_options::add);
  bool isHanded = ::chown(folder.c_str(), kNobody, kNobody) == 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    isHanded = isHanded && ::chown(entry.path().c_str(), kNobody, kNobody) == 0;
  }
  if (!isHanded) throw std::system_error(errno, std::generic_category(), folder);
}

fs::path Installation() {
  // The set sorts by name, so of folders 15 and 16 the last is 16.
  const std::set<fs::path> versions(fs::directory_iterator("/usr/lib/postgresql"), {});
  return *versions.rbegin();
}

// Setting a database up takes seconds, and copying one a blink. So the build folder keeps one that was never used.
fs::path PristineData() {
  const fs::path kept = BuildFolder() / fmt::format("postgres-{}", Installation().filename().string());
  // The folder gets this name only by the rename below, so if it exists it is complete.
  if (fs::exists(kept)) return kept;
  const TempFolder folder;
  const fs::path data = folder.Path() / "data";
  fs::create_directory(data);
  HandToRunner(data);
  ChildProcess initdb({Installation() / "bin/initdb", "--pgdata", data, "--username=yumblet", "--auth=trust",
                       "--encoding=UTF8", "--no-locale", "--no-sync", "--wal-segsize=1"},
                      folder.Path() / "log", Runner());
  if (initdb.Wait() != 0) throw std::runtime_error(initdb.Output());
  // The two templates, which are most of the files and which nothing here needs.
  for (const char* database : {"base/1", "base/4"}) fs::remove_all(data / database);

  // Of the tests that get here side by side, the first to finish wins.
  const fs::path own = fmt::format("{}.{}", kept.string(), ::getpid());
  // The copy is made beside its final place because a rename cannot cross file systems. The
  // process id in its name keeps parallel tests from writing into each other's copy.
  fs::copy(data, own, fs::copy_options::recursive);
  std::error_code lost;
  // Fails when another test has already put a filled folder there. That is no error, as either
  // copy will do, so the code is ignored. The next line then deletes the loser's copy, and finds
  // nothing to delete for the winner.
  fs::rename(own, kept, lost);
  fs::remove_all(own);
  return kept;
}

}  // namespace

PrivatePostgres::PrivatePostgres(const fs::path& folder, Durability durability)
    : data_(folder / "postgres"), durability_(durability) {
  fs::copy(PristineData(), data_, fs::copy_options::recursive);
  // The fresh copy belongs to the user running the test, so it has to be handed over again.
  HandToRunner(data_);
  Start();
}

std::string PrivatePostgres::ConnectionText() const {
  // A host that is an absolute path means a socket in that folder. The port is then only part of
  // the socket's file name, so many instances can use the same one.
  return fmt::format("host='{}' port=5432 user=yumblet dbname=postgres", data_.string());
}

void PrivatePostgres::Stop() {
  // SIGQUIT makes PostgreSQL quit without a checkpoint, so the next Start recovers from its log.
  if (process_) process_->Stop(SIGQUIT);
}

void PrivatePostgres::Start() {
  std::vector<std::string> command = {Installation() / "bin/postgres",
                                      "-D",
                                      data_,
                                      "-k",
                                      data_,
                                      "--port=5432",
                                      "--listen_addresses=",
                                      "--dynamic_shared_memory_type=mmap",
                                      "--max_wal_size=1GB"};
  if (durability_ == Durability::None)
    command.insert(command.end(), {"-F", "--shared_buffers=8MB", "--autovacuum=off"});
  process_.emplace(command, data_.parent_path() / "postgres.log", Runner());
  // Returns only when a client can connect, also after a recovery.
  process_->AwaitOutput("ready to accept connections");
}

}  // namespace yumblet::cloud
