// Pools of reusable objects by class, shared by all threads under one lock.
#pragma once

#include <memory>
#include <type_traits>

#include "core/IReference.h"
#include "core/Type.h"

namespace QuarnFramework {

class ReferencePool {
 public:
  // Checks of the type argument, in order: null -> "Reference type is invalid.", not a concrete
  // class -> "Reference type is not a non-abstract class type.", not an IReference ->
  // "Reference type '{0}' is invalid.".
  static std::shared_ptr<IReference> Acquire(const Type* referenceType);
  static void Release(const Type* referenceType, std::shared_ptr<IReference> reference);
  static void Add(const Type* referenceType, int count);
  static void Remove(const Type* referenceType, int count);
  static void Clear(const Type* referenceType);
  static void ClearAll();
  // Idle instances of every class, or of one class.
  static int Count();
  static int Count(const Type* referenceType);

  template <class T>
  static std::shared_ptr<T> Acquire() {
    return std::static_pointer_cast<T>(Acquire(&TypeOf<T>()));
  }
  template <class T>
  static void Release(std::shared_ptr<T> reference) {
    Release(&TypeOf<T>(), std::static_pointer_cast<IReference>(std::move(reference)));
  }
  template <class T>
  static void Add(int count) {
    Add(&TypeOf<T>(), count);
  }
  template <class T>
  static void Remove(int count) {
    Remove(&TypeOf<T>(), count);
  }
  template <class T>
  static void Clear() {
    Clear(&TypeOf<T>());
  }
  template <class T>
  static int Count() {
    return Count(&TypeOf<T>());
  }

  template <class T>
  static const Type& TypeOf() {
    if constexpr (std::is_base_of_v<IReference, T>)
      return Type::Of<T, IReference>();
    else
      return Type::Of<T>();
  }
};

}  // namespace QuarnFramework
