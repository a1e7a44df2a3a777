#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace yumblet {

// A slot in the table of living objects, and which of its tenants is meant.
struct ObjectId {
  bool operator==(const ObjectId&) const = default;

  uint32_t slot = 0;
  uint32_t generation = 0;
};

// Anything that a Ref can point to: a node, a component or a job. Objects belong to the main thread.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Retire(); }

  // Null when the object is gone.
  static Object* Resolve(ObjectId id);
  // Throws when the object is gone.
  static Object& Require(ObjectId id);

  ObjectId Id() const { return id_; }

 protected:
  Object();

  // From now on every Ref to this object reads as null.
  void Retire();

 private:
  ObjectId id_;
};

// A weak reference: the only way to keep a scene object across frames. It reads as null once its target is gone, and
// following a null one throws, which ends only the running hook. Any thread may copy it; only the main one may look.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->Id() : ObjectId{}) {}
  Ref(T& target) : id_(target.Id()) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
  Ref(const Ref<Derived>& other) : id_(other.Id()) {}

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T& operator*() const { return static_cast<T&>(Object::Require(id_)); }
  T* operator->() const { return &**this; }
  explicit operator bool() const { return Object::Resolve(id_) != nullptr; }
  // All null references are equal.
  bool operator==(const Ref& other) const { return Object::Resolve(id_) == Object::Resolve(other.id_); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace yumblet
