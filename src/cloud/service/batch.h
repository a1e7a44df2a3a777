#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "base/event.h"
#include "cloud/key_maker.h"
#include "cloud/service/caller.h"
#include "cloud/service/job.h"
#include "cloud/service/service_options.h"
#include "cloud/service/watches.h"

namespace yumblet::cloud {

// Works out the answers to some jobs within one transaction. Nobody is told anything here: what is to be said gathers
// in the outbox, and is only true once the transaction has been committed.
class Batch {
 public:
  Batch(Transaction& transaction, const ServiceOptions& options, KeyMaker& keys, Watches& watches)
      : transaction_(transaction), documents_(transaction), options_(options), keys_(keys), watches_(watches) {}

  // Whether the job needs a transaction that can write.
  static bool Writes(const Job& job);

  // Reads afresh what the stale watches listen to. Then answers or refuses each job, or gives it slow work, and yields
  // how many it has served: it stops early when it holds much data. The jobs must outlive the outbox.
  size_t Serve(const std::vector<std::shared_ptr<Watch>>& stale, std::span<Job> jobs);

  std::vector<Action> TakeOutbox() { return std::move(outbox_); }

 private:
  void Serve(Job& job);
  void Refresh(const std::vector<std::shared_ptr<Watch>>& watches);
  void RefreshLeaderboards();
  void Dispatch(Job& job);
  Reading Get(const Request& request, Caller& caller);
  void Update(const Request& request, Caller& caller);
  void Listen(const Job& job, Caller& caller);
  void CreateSocialAccount(Job& job);
  void SocialLogIn(Job& job);
  void Answer(const Job& job, Json value);
  void AnswerWith(const Job& job, Reading reading);
  void Report(const std::shared_ptr<Watch>& watch);

  Transaction& transaction_;
  Documents documents_;
  const ServiceOptions& options_;
  KeyMaker& keys_;
  Watches& watches_;
  std::vector<Action> outbox_;
  // Nearly every save touches a profile, so these are read once for the whole batch.
  std::set<std::shared_ptr<Watch>> staleLeaderboards_;
  // What the listeners of each query are told, until the next document is put.
  std::map<std::string, std::shared_ptr<News>> news_;
  size_t putsBeforeNews_ = 0;
  size_t weightBeforeJob_ = 0;
};

}  // namespace yumblet::cloud
