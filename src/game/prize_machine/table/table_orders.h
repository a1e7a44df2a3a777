#pragma once

// The sorting orders of the prize machine. The cabinet hides what lies behind it, except through its cut-out windows.
namespace yumblet::TableOrder {

enum : int {
  kBackdrop = -6,
  kNiche,
  kReel,
  kPrize,
  kDoor,
  kHiddenBall,
  kCabinet,
  kLight,
  kConsole,
  kPiece,
  kTrail,
  kBall,
  kAdIcon,
  kEffect,
};

}  // namespace yumblet::TableOrder
