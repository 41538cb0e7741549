// Load scopes: requests recorded together and given back to the loader in one step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/IRL.h"

class RFrame {
 public:
  RFrame() { list.reserve(64); }
  // Adds a request unless its asset is an audio clip: sounds outlive their scope.
  void record(const IRL::ARPtr& ar);
  // Gives every recorded request back to the active loader, in recording order.
  void dispose();
  size_t Count() const { return list.size(); }

  // A label for scripts; the stack neither sets nor reads it.
  std::string name;

 private:
  std::vector<IRL::ARPtr> list;
};

class RStack : public IRE {
 public:
  static RStack& Instance();

  void load(const IRL::ARPtr& ar) override;
  std::shared_ptr<RFrame> push(const std::string& name);
  void pop();
  // Disposes rf and takes it out of the stack wherever it sits (the top pops as pop does).
  void remove(const std::shared_ptr<RFrame>& rf);
  // Lends rf as the top; the stack never disposes a lent scope.
  void open(std::shared_ptr<RFrame> rf);
  void close();
  // Replaces the singleton by an empty stack; the old scopes keep their references.
  static void stop();

  const std::shared_ptr<RFrame>& Top() const { return stktop; }
  bool TopIsBorrowed() const { return stktop_is_free; }
  size_t Depth() const { return stk.size() + (stktop ? 1 : 0); }

 private:
  void popframe();

  std::shared_ptr<RFrame> stktop;
  bool stktop_is_free = false;
  std::vector<std::shared_ptr<RFrame>> stk;
  static inline std::unique_ptr<RStack> inst;
};

// Progress of the framework resource module's package-list read, shown by the hot update.
struct ResLoadSign {
  static inline int32_t Now = 0;
  static inline int32_t Max = 0;
};
