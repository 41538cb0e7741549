// Objects that the reference pool may hand out again after clearing them.
#pragma once

namespace QuarnFramework {

class IReference {
 public:
  using InterfaceType = IReference;
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace QuarnFramework
