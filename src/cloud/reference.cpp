#include "cloud/reference.h"

#include <nlohmann/json.hpp>

#include "cloud/channel.h"

namespace yumblet::cloud {
namespace {

// An empty child stays an empty key, which is refused, and so never comes to mean its parent.
std::string Join(std::string parent, std::string_view child) {
  if (child.starts_with('/')) child.remove_prefix(1);
  if (!parent.empty() && !parent.ends_with('/')) parent += '/';
  return parent.append(child.empty() ? "/" : child);
}

}  // namespace

Reference Reference::Child(std::string_view path) const { return {channel_, Join(path_, path)}; }

Reference Reference::Push() const { return Child(channel_->NewPushKey()); }

Task<> Reference::Set(Json value) const {
  Json body;
  body[path_] = std::move(value);
  return channel_->Call(MakeRequest(RequestKind::Update, std::move(body)));
}

Task<> Reference::Remove() const { return Set(nullptr); }

Task<> Reference::Update(const Changes& changes) const {
  Json body = Json::object();
  for (const auto& [path, value] : changes) body[Join(path_, path)] = value;
  return channel_->Call(MakeRequest(RequestKind::Update, std::move(body)));
}

}  // namespace yumblet::cloud
