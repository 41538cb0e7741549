// Lazy binding of the codec entries: a missing entry fails on its first use, not at start-up.
#include "battle/zprotobuf/zdll.h"

#include "host/battlelib/NativeModule.h"

namespace zprotobuf {

// Forwards each codec call to an entry of the battle module, found by its exported name. Every
// function keeps its own static LazyEntry, created on the first call and reused by later ones.
// decltype takes the pointer type from the declared prototype without evaluating it, so the
// compiler checks the arguments, but the name strings must be kept in step by hand.
void* zdll::parse(const char* schema) {
  static host::battlelib::LazyEntry<decltype(&cszparse)> slot;
  return slot.Get(zdll::DLLNAME, "cszparse", "parse")(schema);
}
void* zdll::query(void* Z, const char* name) {
  static host::battlelib::LazyEntry<decltype(&cszquery)> slot;
  return slot.Get(zdll::DLLNAME, "cszquery", "query")(Z, name);
}
// wiretree::tag may pass a null st here, when its schema handle is null for instance, and it goes
// to the engine unchanged.
int32_t zdll::tag(void* st) {
  static host::battlelib::LazyEntry<decltype(&csztag)> slot;
  return slot.Get(zdll::DLLNAME, "csztag", "tag")(st);
}
int32_t zdll::encode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud) {
  static host::battlelib::LazyEntry<decltype(&cszencode)> slot;
  return slot.Get(zdll::DLLNAME, "cszencode", "encode")(st, out, outsz, cb, ud);
}
int32_t zdll::decode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud) {
  static host::battlelib::LazyEntry<decltype(&cszdecode)> slot;
  return slot.Get(zdll::DLLNAME, "cszdecode", "decode")(st, in, insz, cb, ud);
}
// outsz is the room at out. An OOM result makes wiretree::pack call again with the same input and
// a larger outsz.
int32_t zdll::pack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  static host::battlelib::LazyEntry<decltype(&cszpack)> slot;
  return slot.Get(zdll::DLLNAME, "cszpack", "pack")(in, insz, out, outsz);
}
int32_t zdll::unpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz) {
  static host::battlelib::LazyEntry<decltype(&cszunpack)> slot;
  return slot.Get(zdll::DLLNAME, "cszunpack", "unpack")(in, insz, out, outsz);
}
void* zdll::load(const char* name) {
  static host::battlelib::LazyEntry<decltype(&cszload)> slot;
  return slot.Get(zdll::DLLNAME, "cszload", "load")(name);
}
void zdll::free(void* Z) {
  static host::battlelib::LazyEntry<decltype(&cszfree)> slot;
  slot.Get(zdll::DLLNAME, "cszfree", "free")(Z);
}
void* zdll::querytag(void* Z, int32_t tag) {
  static host::battlelib::LazyEntry<decltype(&cszquerytag)> slot;
  return slot.Get(zdll::DLLNAME, "cszquerytag", "querytag")(Z, tag);
}

}  // namespace zprotobuf
