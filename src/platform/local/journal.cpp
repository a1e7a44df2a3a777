/*
 * Turns each event into one line of JSON and appends it to a file, which is renamed once full.
 * Write builds the line and Append rotates and writes, with the mutex guarding the context, the
 * descriptor and the size.
 */
#include "platform/local/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"

namespace yumblet::platform {
namespace {

using OrderedJson = nlohmann::ordered_json;

OrderedJson ToJson(const AttributeValue& value) {
  // The cut counts bytes and may split a UTF-8 character, which the dump in Write then replaces
  // instead of throwing.
  if (const auto* const text = std::get_if<std::string>(&value)) return text->substr(0, Journal::kMaxTextSize);
  return std::visit([](const auto& plain) { return OrderedJson(plain); }, value);
}

void AddGroup(OrderedJson& entry, const char* group, const Attributes& attributes) {
  // An empty list adds no group to the entry.
  for (const auto& [name, value] : attributes) entry[group][name] = ToJson(value);
}

}  // namespace

void Journal::SetContext(const Attributes& attributes) {
  const std::scoped_lock lock(mutex_);
  for (const auto& [name, value] : attributes) {
    const auto known = std::ranges::find(context_, name, &Attributes::value_type::first);
    if (known == context_.end()) {
      context_.emplace_back(name, value);
    } else {
      known->second = value;
    }
  }
}

void Journal::Write(std::string_view event, const Attributes& parameters) {
  OrderedJson entry{{"time", clock_.UtcNow().ToString()}, {"event", event}};
  AddGroup(entry, "parameters", parameters);

  std::unique_lock lock(mutex_);
  AddGroup(entry, "context", context_);
  const std::string line = entry.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
  // hasFailed_ is set only when Append fails, and is never reset.
  if (Append(line) || std::exchange(hasFailed_, true)) return;
  // The crash reporter hears the log, so the warning may come back to this very journal.
  lock.unlock();
  Log::Warning("{} cannot be written.", file_.string());
}

bool Journal::Append(const std::string& line) {
  if (!output_) Open();
  // With 524,200 bytes written, a line of 100 would pass the limit of 524,288, so it starts a new
  // file.
  if (size_ + line.size() > kFileSize) {
    std::error_code error;
    std::filesystem::rename(file_, file_.string() + ".old", error);
    if (error && error != std::errc::no_such_file_or_directory) return false;
    Open();
  }
  const ssize_t written = ::write(output_.Get(), line.data(), line.size());
  // A partial write still takes up space, while the -1 of a failed one must not reduce the size.
  size_ += std::max<ssize_t>(written, 0);
  return std::cmp_equal(written, line.size());
}

void Journal::Open() {
  output_ = FileDescriptor(::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
  // Starts from the existing length, so that earlier runs count towards the limit.
  size_ = std::max<off_t>(::lseek(output_.Get(), 0, SEEK_END), 0);
}

}  // namespace yumblet::platform
