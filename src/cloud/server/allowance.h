#pragma once

#include <algorithm>
#include <chrono>

namespace yumblet::cloud {

// An amount that is spent, and grows back at a steady rate up to where it began.
class Allowance {
 public:
  using Seconds = std::chrono::duration<double>;

  Allowance(double most, Seconds timeToRefill) : most_(most), perSecond_(most / timeToRefill.count()), left_(most) {}

  bool IsFull() const { return Left() >= most_; }
  // May run into debt.
  void Spend(double amount) {
    left_ = Left() - amount;
    spentAt_ = std::chrono::steady_clock::now();
  }
  bool TrySpendOne() {
    if (Left() < 1) return false;
    Spend(1);
    return true;
  }
  Seconds TimeInDebt() const { return Seconds(std::max(0.0, -Left()) / perSecond_); }

 private:
  double Left() const {
    return std::min(most_, left_ + perSecond_ * Seconds(std::chrono::steady_clock::now() - spentAt_).count());
  }

  double most_;
  double perSecond_;
  double left_;
  std::chrono::steady_clock::time_point spentAt_ = std::chrono::steady_clock::now();
};

}  // namespace yumblet::cloud
