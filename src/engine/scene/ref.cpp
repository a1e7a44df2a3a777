/*
 * Gives each object a numbered slot, through which weak references are checked. Slots are reused,
 * so an id matches only while its generation equals the slot's.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace yumblet {
namespace {

struct Slot {
  Object* object = nullptr;
  // Starts above zero, so that the default id names nothing.
  uint32_t generation = 1;
};

std::vector<Slot> slots;
std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    slots.emplace_back();
  }
  id_ = {freeSlots.back(), slots[freeSlots.back()].generation};
  freeSlots.pop_back();
  slots[id_.slot].object = this;
}

void Object::Retire() {
  // A second call, as from the destructor after an early retirement, must not free the slot twice.
  if (!Resolve(id_)) return;
  // If slot 3 had generation 1 it now has 2, so old ids with 1 resolve to null even after reuse.
  slots[id_.slot] = {nullptr, id_.generation + 1};
  freeSlots.push_back(id_.slot);
}

Object* Object::Resolve(ObjectId id) {
  return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
}

Object& Object::Require(ObjectId id) {
  Object* const object = Resolve(id);
  if (!object) throw std::logic_error("A reference was followed that is null: never set, or its object is gone");
  return *object;
}

}  // namespace yumblet
