// Lazy binding of the codec entries: a missing entry fails on its first use, not at start-up.
#include "battle/zprotobuf/zdll.h"

#include "host/battlelib/NativeModule.h"

namespace zprotobuf {
namespace {

template <class F>
F Entry(const char* entry, const char* method) {
  // Re-bound when a module is replaced, so tests can swap the library under the binding.
  static F fn = nullptr;
  static unsigned generation = ~0u;
  unsigned now = host::battlelib::NativeModule::Generation();
  if (!fn || generation != now) {
    fn = host::battlelib::NativeModule::Get(zdll::DLLNAME).Bind<F>(entry, method);
    generation = now;
  }
  return fn;
}

}  // namespace

void* zdll::parse(const char* schema) {
  return Entry<decltype(&cszparse)>("cszparse", "parse")(schema);
}
void* zdll::query(void* Z, const char* name) {
  return Entry<decltype(&cszquery)>("cszquery", "query")(Z, name);
}
int32_t zdll::tag(void* st) {
  return Entry<decltype(&csztag)>("csztag", "tag")(st);
}
int32_t zdll::encode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud) {
  return Entry<decltype(&cszencode)>("cszencode", "encode")(st, out, outsz, cb, ud);
}
int32_t zdll::decode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud) {
  return Entry<decltype(&cszdecode)>("cszdecode", "decode")(st, in, insz, cb, ud);
}
int32_t zdll::pack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  return Entry<decltype(&cszpack)>("cszpack", "pack")(in, insz, out, outsz);
}
int32_t zdll::unpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  return Entry<decltype(&cszunpack)>("cszunpack", "unpack")(in, insz, out, outsz);
}
void* zdll::load(const char* name) {
  return Entry<decltype(&cszload)>("cszload", "load")(name);
}
void zdll::free(void* Z) {
  Entry<decltype(&cszfree)>("cszfree", "free")(Z);
}
void* zdll::querytag(void* Z, int32_t tag) {
  return Entry<decltype(&cszquerytag)>("cszquerytag", "querytag")(Z, tag);
}

}  // namespace zprotobuf
