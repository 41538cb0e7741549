// The process-wide stack of load scopes.
#include "content/RStack.h"

#include <algorithm>

#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/system/Log.h"

void RFrame::record(const IRL::ARPtr& ar) {
  host::ObjectPtr obj = ar ? ar->asset() : nullptr;
  // Named first: typeid of a dereference through the smart pointer is a call in its operand.
  if (const host::Object* o = obj.get(); o && typeid(*o) == typeid(host::AudioClip)) return;
  list.push_back(ar);
}

void RFrame::dispose() {
  // Taken out first: an unload that records into this scope must not change the walk.
  auto recorded = std::move(list);
  list.clear();
  for (auto& ar : recorded)
    if (IRL* loader = RL::Instance()) loader->unload_asset(ar);
}

RStack& RStack::Instance() {
  if (!inst) inst = std::make_unique<RStack>();
  return *inst;
}

void RStack::load(const IRL::ARPtr& ar) {
  if (stktop) stktop->record(ar);
}

void RStack::open(std::shared_ptr<RFrame> rf) {
  if (stktop && !stktop_is_free) stk.push_back(stktop);
  stktop = std::move(rf);
  stktop_is_free = true;
}

std::shared_ptr<RFrame> RStack::push(const std::string&) {
  auto rf = std::make_shared<RFrame>();
  open(rf);
  stktop_is_free = false;
  return rf;
}

void RStack::popframe() {
  if (!stk.empty()) {
    stktop = stk.back();
    stk.pop_back();
  } else {
    stktop.reset();
  }
  stktop_is_free = false;
}

void RStack::close() {
  if (stktop && stktop_is_free) popframe();
}

void RStack::pop() {
  if (stktop && stktop_is_free) popframe();
  if (!stktop) {
    host::Log::Warning("RStack.pop: stack is empty");
    return;
  }
  auto top = stktop;
  popframe();
  top->dispose();
}

void RStack::remove(const std::shared_ptr<RFrame>& rf) {
  if (!rf) return;
  if (rf == stktop) {
    if (stktop_is_free) return;  // lent scopes are their lender's to dispose
    pop();
    return;
  }
  auto it = std::find(stk.begin(), stk.end(), rf);
  if (it == stk.end()) return;
  stk.erase(it);
  rf->dispose();
}

void RStack::stop() {
  // The old stack may be the caller's own `this`; keep it alive until the call returns.
  static std::unique_ptr<RStack> retired;
  retired = std::move(inst);
  inst = std::make_unique<RStack>();
}
