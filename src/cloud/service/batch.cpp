#include "cloud/service/batch.h"

#include "cloud/error.h"
#include "cloud/service/access_rules.h"
#include "cloud/service/accounts.h"
#include "cloud/service/secrets.h"
#include "cloud/service/update.h"

namespace yumblet::cloud {
namespace {

Refusal Malformed() { return {kInvalidRequest, "The request is malformed"}; }

const Json& Body(const Request& request) { return request.body ? *request.body : throw Malformed(); }

std::string Text(const Request& request, const char* field) { return Body(request).at(field); }

}  // namespace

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

void Batch::Serve(Job& job) {
  const auto refuse = [&](const Refusal& refusal) {
    outbox_.push_back([&job, error = refusal.Error()] { job.handler({.error = error}); });
  };
  job.slowWork = nullptr;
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
  for (const auto& watch : watches) {
    try {
      Report(watch, documents_.Read(watch->path, watch->selection));
    } catch (const Refusal&) {
      // The document is damaged, as the log says. Its listener keeps the last good value.
    }
  }
}

void Batch::Dispatch(Job& job) {
  const Request& request = job.request;
  Caller caller(documents_, request.token);
  Accounts accounts(documents_, keys_);
  switch (request.kind) {
    case RequestKind::Get: return Answer(job, Get(request, caller));
    case RequestKind::Update:
      Refresh(watches_.On(ApplyUpdate(Body(request), caller, documents_, options_.clock())));
      return Answer(job, nullptr);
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
  throw Malformed();
}

Json Batch::Get(const Request& request, Caller& caller) {
  if (request.path == kServerTimeOffsetPath) return options_.clock().UnixMilliseconds();
  const Path path = ParsePath(request.path);
  CheckRead(caller, path, request.selection);
  return documents_.Read(path, request.selection);
}

void Batch::Listen(const Job& job, Caller& caller) {
  const Request& request = job.request;
  Json value = Get(request, caller);
  // The offset is no stored value, so there is nothing to hear after this once.
  if (request.path == kServerTimeOffsetPath) return Answer(job, std::move(value));
  const auto watch = std::make_shared<Watch>(ParsePath(request.path), request.selection, job.handler);
  watches_.Add({job.connection, request.listenerId}, watch);
  Report(watch, std::move(value));
}

void Batch::CreateSocialAccount(Job& job) {
  const std::string name = Text(job.request, "name");
  const std::string password = Text(job.request, "password");
  Accounts accounts(documents_, keys_);
  // Checked both times, since somebody may take the name while the password is being hashed.
  accounts.CheckNewSocialAccount(name, password);
  if (job.slowResult) return Answer(job, accounts.CreateSocialAccount(name, *job.slowResult));
  job.slowWork = [password, cost = options_.passwordCost] { return Json(HashPassword(password, cost)); };
}

void Batch::SocialLogIn(Job& job) {
  const std::string name = Text(job.request, "name");
  Accounts accounts(documents_, keys_);
  if (job.slowResult) return Answer(job, accounts.LogIn(name, *job.slowResult));
  job.slowWork = [password = Text(job.request, "password"), hash = accounts.PasswordHashOf(name)] {
    return Json(IsPassword(password, hash));
  };
}

void Batch::Answer(const Job& job, Json value) {
  outbox_.push_back([&job, value = std::make_shared<const Json>(std::move(value))] { job.handler({.value = value}); });
}

void Batch::Report(const std::shared_ptr<Watch>& watch, Json value) {
  outbox_.push_back([watch, value = std::make_shared<const Json>(std::move(value))] { watch->Report(value); });
}

}  // namespace yumblet::cloud
