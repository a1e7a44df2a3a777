#pragma once

#include <functional>
#include <utility>

namespace yumblet {

// Keeps a listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    End();
    unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
    return *this;
  }
  ~Subscription() { End(); }

  void End() {
    if (const auto unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
  }

  // Leaves the listener subscribed for as long as its source lives.
  void Detach() { unsubscribe_ = nullptr; }

  explicit operator bool() const { return unsubscribe_ != nullptr; }

 private:
  std::function<void()> unsubscribe_;
};

}  // namespace yumblet
