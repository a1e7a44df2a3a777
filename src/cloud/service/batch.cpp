/*
 * Turns requests into reads and writes of one transaction, and into closures in outbox_ that will
 * tell clients the results. Serve first refreshes the watches that earlier changes made stale,
 * then dispatches the jobs in order, and reads the leaderboards last. An update refreshes the
 * watches on what it wrote before its own answer is queued. Jobs that need a password hashed come
 * through twice: the first turn leaves slowWork, the second finds slowResult.
 */
#include "cloud/service/batch.h"

#include <algorithm>

#include "cloud/error.h"
#include "cloud/service/access_rules.h"
#include "cloud/service/accounts.h"
#include "cloud/service/layout.h"
#include "cloud/service/secrets.h"
#include "cloud/service/update.h"
#include "cloud/service/write_order.h"

namespace yumblet::cloud {
namespace {

// In bytes of stored data, all of which stays in memory until the outbox has been sent.
constexpr size_t kMaxWeight = 2 << 20;
// The token and the stamp count too: a stamped update starts with two keys and can add ten
// documents at most. Several paths into one document take a single place.
constexpr size_t kMaxLikelyDocuments = 12;

Refusal Malformed() { return {kInvalidRequest, "The request is malformed"}; }

const Json& Body(const Request& request) { return request.body ? *request.body : throw Malformed(); }

// A missing field or one that is no text makes the JSON library throw, which Serve answers as a
// malformed request.
std::string Text(const Request& request, const char* field) { return Body(request).at(field); }

// Holds the value by shared pointer, so that copying the closure does not copy the JSON.
Reading Ready(Json value) {
  return [value = std::make_shared<const Json>(std::move(value))] { return value; };
}

// The same for all listeners of one query.
std::string QueryOf(const Watch& watch) {
  const Selection& selection = watch.selection;
  // Each part has its fixed place, with null for what is absent. Otherwise ordering by "a" and
  // starting at "a" would give the same text.
  Json query = {watch.path, nullptr, nullptr, nullptr};
  if (selection.orderByChild) query[1] = *selection.orderByChild;
  if (selection.startKey) query[2] = *selection.startKey;
  if (selection.last) query[3] = *selection.last;
  return query.dump();
}

// Guesses what a request will touch, so that the transaction can be told beforehand. It is only a
// hint: what is left out is still read when the job is served.
std::set<DocumentKey> LikelyDocuments(const Request& request) {
  std::set<DocumentKey> keys = {{kDeviceTokens, HashToken(request.token)}};
  if (request.stamp) keys.insert(WriteOrder::KeyOf(request.token));
  const auto add = [&](const std::string& text) {
    if (const Path path = ParsePath(text); !path.empty() && keys.size() < kMaxLikelyDocuments)
      keys.insert(DocumentOf(path));
  };
  try {
    if (request.path != kServerTimeOffsetPath) add(request.path);
    if (request.kind == RequestKind::Update && Body(request).is_object()) {
      for (const auto& change : Body(request).items()) add(change.key());
    }
  } catch (const Refusal&) {
    // The request will be refused in its turn.
  }
  return keys;
}

}  // namespace

// The two password jobs write only in their second turn, once slowResult is there. A kind not
// listed counts as writing.
bool Batch::Writes(const Job& job) {
  using enum RequestKind;
  switch (job.request.kind) {
    case Get:
    case Listen:
    case Unlisten:
    case GetAccount:
    case GetFriends: return false;
    case CreateSocialAccount:
    case SocialLogIn: return job.slowResult != nullptr;
    default: return true;
  }
}

size_t Batch::Serve(const std::vector<std::shared_ptr<Watch>>& stale, std::span<Job> jobs) {
  transaction_.Expect([&] {
    std::set<DocumentKey> keys;
    for (const auto& watch : stale) keys.insert(DocumentOf(watch->path));
    for (const Job& job : jobs) keys.merge(LikelyDocuments(job.request));
    return keys;
  });
  Refresh(stale);
  // The first job is served whatever the weight, since the refresh above may already have reached
  // the limit and no job would ever get its turn.
  size_t served = 0;
  while (served < jobs.size() && (served == 0 || documents_.Weight() < kMaxWeight)) Serve(jobs[served++]);
  // After the last job, so that one reading takes in the writes of them all.
  RefreshLeaderboards();
  return served;
}

void Batch::Serve(Job& job) {
  const auto refuse = [&](const Refusal& refusal) {
    const Reply reply{.error = refusal.Error(), .weight = documents_.Weight() - weightBeforeJob_};
    outbox_.push_back([&job, reply] { job.handler(reply); });
  };
  // Cleared so that work found here afterwards is from this turn. A job in its second turn may
  // still hold that of its first.
  job.slowWork = nullptr;
  weightBeforeJob_ = documents_.Weight();
  try {
    Dispatch(job);
  } catch (const Refusal& refusal) {
    refuse(refusal);
  } catch (const Json::exception&) {
    // The library's own message may quote a secret.
    refuse(Malformed());
  }
}

void Batch::Refresh(const std::vector<std::shared_ptr<Watch>>& watches) {
  // A leaderboard watch is only noted, and the set keeps it once however many writes touch it. The
  // others are read now, which puts their news ahead of the answer to the write.
  for (const auto& watch : watches) watch->IsOnLeaderboard() ? void(staleLeaderboards_.insert(watch)) : Report(watch);
}

// They go to the front, since listeners hear of a write before it is answered.
void Batch::RefreshLeaderboards() {
  // With three entries waiting and two reports added, a b c d e becomes d e a b c. Both groups
  // keep their own order.
  const auto others = std::ssize(outbox_);
  for (const auto& watch : staleLeaderboards_) Report(watch);
  std::ranges::rotate(outbox_, outbox_.begin() + others);
}

void Batch::Dispatch(Job& job) {
  const Request& request = job.request;
  Caller caller(documents_, request.token);
  Accounts accounts(documents_, keys_);
  switch (request.kind) {
    case RequestKind::Get: return AnswerWith(job, Get(request, caller));
    case RequestKind::Update: Update(request, caller); return Answer(job, nullptr);
    case RequestKind::Listen: return Listen(job, caller);
    case RequestKind::Unlisten: watches_.Remove({job.connection, request.listenerId}); return Answer(job, nullptr);
    case RequestKind::GetAccount: return Answer(job, accounts.Describe(caller.UserId()));
    case RequestKind::SignInAnonymously: return Answer(job, accounts.SignInAnonymously(options_.clock()));
    case RequestKind::SignInWithCredential: return Answer(job, accounts.SignIn(Text(request, "accessToken")));
    case RequestKind::LinkWithCredential:
      return Answer(job, accounts.Link(caller.UserId(), Text(request, "accessToken")));
    case RequestKind::CreateSocialAccount: return CreateSocialAccount(job);
    case RequestKind::SocialLogIn: return SocialLogIn(job);
    case RequestKind::SocialLogOut: accounts.LogOut(Text(request, "accessToken")); return Answer(job, nullptr);
    case RequestKind::GetFriends: return Answer(job, accounts.Friends(Text(request, "accessToken")));
  }
  // Reached only by a kind outside the enumeration, since each case returns.
  throw Malformed();
}

Reading Batch::Get(const Request& request, Caller& caller) {
  if (request.path == kServerTimeOffsetPath) return Ready(options_.clock().UnixMilliseconds());
  const Path path = ParsePath(request.path);
  // The rules come before the read, so a refused caller causes no reading of the document.
  CheckRead(caller, path, request.selection);
  return documents_.Read(path, request.selection);
}

void Batch::Update(const Request& request, Caller& caller) {
  std::optional<WriteOrder> order;
  // A write whose stamp is not new is skipped without an error, and Dispatch then answers it like
  // one carried out. A client may thus send a write again when it does not know whether the first
  // arrived.
  if (request.stamp && !order.emplace(documents_, request.token, *request.stamp).IsNew()) return;
  Refresh(watches_.On(ApplyUpdate(Body(request), caller, documents_, options_.clock())));
  // Recorded last: a refused update throws before this, so its stamp is not used up.
  if (order) order->Record();
}

void Batch::Listen(const Job& job, Caller& caller) {
  const Request& request = job.request;
  // Called for its access check as much as its value. A refusal here leaves before any watch is
  // added.
  Reading reading = Get(request, caller);
  // The offset is no stored value, so there is nothing to hear after this once.
  if (request.path == kServerTimeOffsetPath) return AnswerWith(job, std::move(reading));
  const auto watch = std::make_shared<Watch>(ParsePath(request.path), request.selection, job.handler);
  watch->address = job.address;
  // Only the newest version is open to a stranger, and everyone else has passed the rules as someone.
  if (watch->path != Path{kNewestVersion}) watch->account = caller.UserId();
  watches_.Add({job.connection, request.listenerId}, watch);
  // This first report stands in for an answer: no reply is queued for a stored value, and the
  // watch speaks through the job's own handler.
  Refresh({watch});
}

void Batch::CreateSocialAccount(Job& job) {
  const std::string name = Text(job.request, "name");
  const std::string password = Text(job.request, "password");
  Accounts accounts(documents_, keys_);
  // Checked both times, since somebody may take the name while the password is being hashed.
  accounts.CheckNewSocialAccount(name, password);
  if (job.slowResult) return Answer(job, accounts.CreateSocialAccount(name, *job.slowResult));
  // Captures copies and touches neither the documents nor the job, so it can run outside this
  // transaction.
  job.slowWork = [password, cost = options_.passwordCost] { return Json(HashPassword(password, cost)); };
}

void Batch::SocialLogIn(Job& job) {
  const std::string name = Text(job.request, "name");
  Accounts accounts(documents_, keys_);
  if (job.slowResult) return Answer(job, accounts.LogIn(name, *job.slowResult));
  // The hash is read now, while the documents are at hand. An unknown name is refused at this
  // point, with no hashing.
  job.slowWork = [password = Text(job.request, "password"), hash = accounts.PasswordHashOf(name)] {
    return Json(IsPassword(password, hash));
  };
}

void Batch::Answer(const Job& job, Json value) { AnswerWith(job, Ready(std::move(value))); }

void Batch::AnswerWith(const Job& job, Reading reading) {
  // The weight is fixed now, while reading() runs only when the outbox is sent. It counts this
  // job's data alone: with 5000 before the job and 5600 now, it is 600.
  outbox_.push_back([&job, reading = std::move(reading), weight = documents_.Weight() - weightBeforeJob_] {
    job.handler({.value = reading(), .weight = weight});
  });
}

void Batch::Report(const std::shared_ptr<Watch>& watch) try {
  // Any put since the last report may have changed what was read, so all shared news is dropped.
  // Reports already in the outbox keep theirs through their own pointers.
  if (std::exchange(putsBeforeNews_, documents_.Puts()) != documents_.Puts()) news_.clear();
  std::shared_ptr<News>& news = news_[QueryOf(*watch)];
  // Listeners of the same query share one reading. If it throws, the entry stays empty and the
  // next listener tries again.
  if (!news) news = std::make_shared<News>(documents_.Read(watch->path, watch->selection));
  outbox_.push_back([watch, news] { watch->Report(*news); });
} catch (const Refusal&) {
  // The document is damaged, as the log says. Its listener keeps the last good value.
}

}  // namespace yumblet::cloud
