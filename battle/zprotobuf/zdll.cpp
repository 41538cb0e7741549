// Lazy binding of the codec entries: a missing entry fails on its first use, not at start-up.
#include "battle/zprotobuf/zdll.h"

#include "host/battlelib/NativeModule.h"

namespace zprotobuf {
namespace {

// One bound entry; each call site keeps its own, since several entries share a signature.
template <class F>
struct Bound {
  F fn = nullptr;
  unsigned generation = ~0u;
};

template <class F>
F Entry(Bound<F>& slot, const char* entry, const char* method) {
  // Bound again when a module is replaced, so tests can swap the library under the binding.
  unsigned now = host::battlelib::NativeModule::Generation();
  if (!slot.fn || slot.generation != now) {
    slot.fn = host::battlelib::NativeModule::Get(zdll::DLLNAME).Bind<F>(entry, method);
    slot.generation = now;
  }
  return slot.fn;
}

}  // namespace

void* zdll::parse(const char* schema) {
  static Bound<decltype(&cszparse)> slot;
  return Entry(slot, "cszparse", "parse")(schema);
}
void* zdll::query(void* Z, const char* name) {
  static Bound<decltype(&cszquery)> slot;
  return Entry(slot, "cszquery", "query")(Z, name);
}
int32_t zdll::tag(void* st) {
  static Bound<decltype(&csztag)> slot;
  return Entry(slot, "csztag", "tag")(st);
}
int32_t zdll::encode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud) {
  static Bound<decltype(&cszencode)> slot;
  return Entry(slot, "cszencode", "encode")(st, out, outsz, cb, ud);
}
int32_t zdll::decode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud) {
  static Bound<decltype(&cszdecode)> slot;
  return Entry(slot, "cszdecode", "decode")(st, in, insz, cb, ud);
}
int32_t zdll::pack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  static Bound<decltype(&cszpack)> slot;
  return Entry(slot, "cszpack", "pack")(in, insz, out, outsz);
}
int32_t zdll::unpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  static Bound<decltype(&cszunpack)> slot;
  return Entry(slot, "cszunpack", "unpack")(in, insz, out, outsz);
}
void* zdll::load(const char* name) {
  static Bound<decltype(&cszload)> slot;
  return Entry(slot, "cszload", "load")(name);
}
void zdll::free(void* Z) {
  static Bound<decltype(&cszfree)> slot;
  Entry(slot, "cszfree", "free")(Z);
}
void* zdll::querytag(void* Z, int32_t tag) {
  static Bound<decltype(&cszquerytag)> slot;
  return Entry(slot, "cszquerytag", "querytag")(Z, tag);
}

}  // namespace zprotobuf
