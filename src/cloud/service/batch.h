#pragma once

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
      : documents_(transaction), options_(options), keys_(keys), watches_(watches) {}

  // Whether the job needs a transaction that can write.
  static bool Writes(const Job& job);

  // Answers or refuses the job, or gives it slow work. The job must outlive the outbox.
  void Serve(Job& job);
  // Reads afresh what these listen to.
  void Refresh(const std::vector<std::shared_ptr<Watch>>& watches);

  std::vector<Action> TakeOutbox() { return std::move(outbox_); }

 private:
  void Dispatch(Job& job);
  Json Get(const Request& request, Caller& caller);
  void Listen(const Job& job, Caller& caller);
  void CreateSocialAccount(Job& job);
  void SocialLogIn(Job& job);
  void Answer(const Job& job, Json value);
  void Report(const std::shared_ptr<Watch>& watch, Json value);

  Documents documents_;
  const ServiceOptions& options_;
  KeyMaker& keys_;
  Watches& watches_;
  std::vector<Action> outbox_;
};

}  // namespace yumblet::cloud
