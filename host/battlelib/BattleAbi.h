// C entry points of the native battle library: the simulator (csb*) and the record codec engine
// (csz*).
#pragma once

#include <cstdint>

extern "C" {

// One simulator event; the bytes stay valid until the battle is stopped.
struct revent {
  int32_t type;
  const uint8_t* ptr;
  int32_t size;
};
static_assert(sizeof(revent) == 24, "event record layout is shared with native code");

typedef void (*log_cb_t)(const char* text, int32_t size);

// The record handed to a codec callback for one field (or one array element).
struct zargs {
  int32_t tag;
  int32_t type;
  int32_t idx;
  int32_t len;
  intptr_t ud;
  int32_t maptag;
  const char* name;
  const char* mapname;
  uint8_t* buff;
  int32_t buffsz;
  void* sttype;
};
static_assert(sizeof(zargs) == 72, "callback record layout is shared with native code");

typedef int32_t (*zproto_cb_t)(zargs* a);

intptr_t csbstart(const uint8_t* input, int32_t size, log_cb_t cb);
intptr_t csbrewind(const uint8_t* report, int32_t size);
void csbstop(intptr_t g);
int32_t csbstep(intptr_t g, revent* ev);
int32_t csbreport(intptr_t g, revent* ev);
int32_t csboperation(intptr_t g, revent* ev);
int32_t csbsetskill(intptr_t g, int32_t skill);
int32_t csbsetmanual(intptr_t g, int32_t team0, int32_t team1);
int32_t csbinfo(intptr_t g, revent* ev);

void* cszparse(const char* schema);
void* cszquery(void* Z, const char* name);
int32_t csztag(void* st);
int32_t cszencode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud);
int32_t cszdecode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud);
int32_t cszpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz);
int32_t cszunpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz);
void* cszload(const char* name);
void cszfree(void* Z);
void* cszquerytag(void* Z, int32_t tag);
}

namespace host::battlelib {
// Field type codes the engine puts in zargs::type.
enum FieldType : int32_t { kInteger = 0, kFloat = 1, kBoolean = 2, kMessage = 3 };
}  // namespace host::battlelib
