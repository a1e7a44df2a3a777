#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "base/event.h"
#include "cloud/key_maker.h"
#include "cloud/service/job.h"
#include "cloud/service/service_options.h"
#include "cloud/service/turns.h"
#include "cloud/service/watches.h"
#include "cloud/store/store.h"

namespace yumblet::cloud {

// The cloud itself: the database, sign-in and social accounts on one store, for any number of connections. It holds
// nothing but their listeners, so several services may share the same data.
//
// One thread takes whatever requests have queued up and serves them in order in one transaction, so that many saves
// share one sync to disk. It calls the handlers after the commit. Two more threads hash passwords, taking the
// addresses that ask for it in turn, so that one address that asks much holds up the others by one hash at most.
class Service {
 public:
  Service(std::unique_ptr<Store> store, ServiceOptions options);
  // Finishes the queued work. The connections must have gone first.
  ~Service();

  // The line for one client. When it goes its listeners end; what it has sent is still done, but not answered. The
  // address is where the client comes from (see HouseholdOf), which some limits go by.
  std::unique_ptr<Transport> Connect(std::string address = {});

  // As Client::WaitUntilIdle, for all connections.
  void WaitUntilIdle();

 private:
  class Connection;

  void Submit(Job job);
  void WaitForJobs();
  void EndJobs(size_t count);

  void ServeJobs();
  // Yields nothing once the service stops, and no jobs when it is time to poll.
  std::optional<std::vector<Job>> TakeJobs(bool isListenedTo);
  void Serve(std::vector<Job> jobs);
  // These two yield the calls that tell everybody the outcome. Transact leaves in `jobs` those that it has not come to.
  std::vector<Action> Transact(std::span<Job>& jobs);
  std::vector<Action> FailAll(std::span<Job> jobs);
  // Whether there are writes of others that the listeners have yet to hear of.
  bool PollForeignWrites();

  void SubmitSlow(Job job);
  std::optional<std::pair<std::string, Job>> TakeSlowJob();
  void DoSlowWork();

  const ServiceOptions options_;
  std::atomic<uint64_t> lastConnection_ = 0;

  // Held while the store is in use and while handlers are called. Never taken under `queueMutex_`.
  std::mutex workMutex_;
  std::unique_ptr<Store> store_;
  bool isFurnished_ = false;
  KeyMaker keys_;
  Watches watches_{options_.listenersPerAddress};
  ForeignWrites unheard_;
  bool isFailing_ = false;

  std::mutex queueMutex_;
  std::condition_variable hasJobs_;
  std::condition_variable hasSlowJobs_;
  std::condition_variable isIdle_;
  std::deque<Job> jobs_;
  Turns<Job> slowJobs_;
  size_t unfinishedJobs_ = 0;
  bool isStopping_ = false;

  std::jthread worker_{[this] { ServeJobs(); }};
  std::jthread hashers_[2] = {std::jthread([this] { DoSlowWork(); }), std::jthread([this] { DoSlowWork(); })};
};

}  // namespace yumblet::cloud
