// The record codec engine's entry points, bound by name on their first call.
#pragma once

#include <cstdint>
#include <string>

#include "host/battlelib/BattleAbi.h"

namespace zprotobuf {

class zdll {
 public:
  static inline const std::string DLLNAME = "battle";
  static constexpr int32_t OOM = -1;
  static constexpr int32_t NOFIELD = -2;
  static constexpr int32_t ERROR = -3;

  using args = ::zargs;
  using zproto_cb_t = ::zproto_cb_t;

  // Each throws host::battlelib::NotSupported naming the method when the module lacks the entry.
  static void* parse(const char* schema);
  static void* query(void* Z, const char* name);
  static int32_t tag(void* st);
  static int32_t encode(void* st, uint8_t* out, int32_t outsz, zproto_cb_t cb, intptr_t ud);
  static int32_t decode(void* st, const uint8_t* in, int32_t insz, zproto_cb_t cb, intptr_t ud);
  static int32_t pack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz);
  static int32_t unpack(const uint8_t* in, int32_t insz, uint8_t* out, int32_t outsz);
  static void* load(const char* name);
  static void free(void* Z);
  static void* querytag(void* Z, int32_t tag);
};

}  // namespace zprotobuf
