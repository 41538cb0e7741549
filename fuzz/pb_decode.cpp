// Fuzz target: pb.decode on arbitrary bytes, and what it decodes must encode and decode again.
// Input: one byte choosing the message type, then the bytes to decode.
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>
#include <lua.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/luamod/LuaPb.h"

namespace {

// Every field kind the codec knows: scalars, packed and plain repeated, maps, oneofs,
// recursion, proto2 groups, required fields and declared defaults.
constexpr const char* kSchema = R"pb(
  file {
    name: "fuzz3.proto"
    package: "fuzz"
    syntax: "proto3"
    enum_type {
      name: "E"
      value { name: "Z" number: 0 }
      value { name: "A" number: 1 }
      value { name: "N" number: -1 }
    }
    message_type {
      name: "All"
      field { name: "i32" number: 1 label: LABEL_OPTIONAL type: TYPE_INT32 }
      field { name: "i64" number: 2 label: LABEL_OPTIONAL type: TYPE_INT64 }
      field { name: "u32" number: 3 label: LABEL_OPTIONAL type: TYPE_UINT32 }
      field { name: "u64" number: 4 label: LABEL_OPTIONAL type: TYPE_UINT64 }
      field { name: "s32" number: 5 label: LABEL_OPTIONAL type: TYPE_SINT32 }
      field { name: "s64" number: 6 label: LABEL_OPTIONAL type: TYPE_SINT64 }
      field { name: "f32" number: 7 label: LABEL_OPTIONAL type: TYPE_FIXED32 }
      field { name: "f64" number: 8 label: LABEL_OPTIONAL type: TYPE_FIXED64 }
      field { name: "sf32" number: 9 label: LABEL_OPTIONAL type: TYPE_SFIXED32 }
      field { name: "sf64" number: 10 label: LABEL_OPTIONAL type: TYPE_SFIXED64 }
      field { name: "fl" number: 11 label: LABEL_OPTIONAL type: TYPE_FLOAT }
      field { name: "db" number: 12 label: LABEL_OPTIONAL type: TYPE_DOUBLE }
      field { name: "b" number: 13 label: LABEL_OPTIONAL type: TYPE_BOOL }
      field { name: "s" number: 14 label: LABEL_OPTIONAL type: TYPE_STRING }
      field { name: "by" number: 15 label: LABEL_OPTIONAL type: TYPE_BYTES }
      field { name: "e" number: 16 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".fuzz.E" }
      field {
        name: "self"
        number: 17
        label: LABEL_OPTIONAL
        type: TYPE_MESSAGE
        type_name: ".fuzz.All"
      }
      field {
        name: "list"
        number: 18
        label: LABEL_REPEATED
        type: TYPE_MESSAGE
        type_name: ".fuzz.All"
      }
      field { name: "packed" number: 19 label: LABEL_REPEATED type: TYPE_SINT64 }
      field {
        name: "plain"
        number: 20
        label: LABEL_REPEATED
        type: TYPE_FIXED32
        options { packed: false }
      }
      field { name: "es" number: 21 label: LABEL_REPEATED type: TYPE_ENUM type_name: ".fuzz.E" }
      field {
        name: "byname"
        number: 22
        label: LABEL_REPEATED
        type: TYPE_MESSAGE
        type_name: ".fuzz.All.BynameEntry"
      }
      field {
        name: "byid"
        number: 23
        label: LABEL_REPEATED
        type: TYPE_MESSAGE
        type_name: ".fuzz.All.ByidEntry"
      }
      field { name: "n" number: 24 label: LABEL_OPTIONAL type: TYPE_INT32 oneof_index: 0 }
      field { name: "t" number: 25 label: LABEL_OPTIONAL type: TYPE_STRING oneof_index: 0 }
      field {
        name: "m"
        number: 26
        label: LABEL_OPTIONAL
        type: TYPE_MESSAGE
        type_name: ".fuzz.All"
        oneof_index: 0
      }
      field {
        name: "opt"
        number: 27
        label: LABEL_OPTIONAL
        type: TYPE_INT32
        oneof_index: 1
        proto3_optional: true
      }
      nested_type {
        name: "BynameEntry"
        options { map_entry: true }
        field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_STRING }
        field {
          name: "value"
          number: 2
          label: LABEL_OPTIONAL
          type: TYPE_MESSAGE
          type_name: ".fuzz.All"
        }
      }
      nested_type {
        name: "ByidEntry"
        options { map_entry: true }
        field { name: "key" number: 1 label: LABEL_OPTIONAL type: TYPE_INT64 }
        field { name: "value" number: 2 label: LABEL_OPTIONAL type: TYPE_ENUM type_name: ".fuzz.E" }
      }
      oneof_decl { name: "pick" }
      oneof_decl { name: "_opt" }
    }
  }
  file {
    name: "fuzz2.proto"
    package: "fuzz2"
    syntax: "proto2"
    message_type {
      name: "Old"
      field { name: "id" number: 1 label: LABEL_REQUIRED type: TYPE_INT32 }
      field { name: "title" number: 2 label: LABEL_OPTIONAL type: TYPE_STRING default_value: "x" }
      field {
        name: "big"
        number: 3
        label: LABEL_OPTIONAL
        type: TYPE_UINT64
        default_value: "18446744073709551615"
      }
      field { name: "nums" number: 4 label: LABEL_REPEATED type: TYPE_INT32 }
      field { name: "g" number: 5 label: LABEL_OPTIONAL type: TYPE_GROUP type_name: ".fuzz2.Old.G" }
      field {
        name: "gs"
        number: 6
        label: LABEL_REPEATED
        type: TYPE_GROUP
        type_name: ".fuzz2.Old.Gs"
      }
      nested_type {
        name: "G"
        field { name: "a" number: 7 label: LABEL_OPTIONAL type: TYPE_INT32 }
      }
      nested_type {
        name: "Gs"
        field {
          name: "old"
          number: 8
          label: LABEL_OPTIONAL
          type: TYPE_MESSAGE
          type_name: ".fuzz2.Old"
        }
      }
    }
  }
)pb";

// The first input byte indexes this table modulo 3, so a change in its length must be matched
// there. The first two names are package and message from kSchema; the third comes from the
// descriptor file that NewState adds. The script's check function swallows errors from the first
// decode, so a misspelt name could pass unnoticed while testing nothing.
constexpr const char* kTypes[] = {"fuzz.All", "fuzz2.Old", "google.protobuf.FileDescriptorProto"};

// Builds the Lua state that the runs share. The text schema is parsed into a FileDescriptorSet,
// serialized to binary and handed to Lua as the global SCHEMA, which the script then loads through
// pb. What remains afterwards is the global function check and an empty stack. A setup failure
// ends the process, because no input could be tested without the schema.
lua_State* NewState() {
  google::protobuf::FileDescriptorSet set;
  if (!google::protobuf::TextFormat::ParseFromString(kSchema, &set)) std::abort();
  // Appends the file that describes descriptor messages themselves as a third entry, so that
  // FileDescriptorProto can be decoded like the two schemas above.
  google::protobuf::FileDescriptorProto::descriptor()->file()->CopyTo(set.add_file());
  lua_State* L = luaL_newstate();
  // The script needs the standard libraries for assert, pcall and the find method on strings.
  luaL_openlibs(L);
  lua_pushcfunction(L, host::luamod::luaopen_pb);
  // Zero results are kept, so the script's use of pb relies on luaopen_pb setting that global
  // itself. The call is unprotected: an error here reaches Lua's panic handler and the process
  // aborts.
  lua_call(L, 0, 0);
  std::string bytes = set.SerializeAsString();
  // Pushed with an explicit length because serialized descriptors can contain zero bytes, which
  // would cut a C string short.
  lua_pushlstring(L, bytes.data(), bytes.size());
  lua_setglobal(L, "SCHEMA");
  // A table that decodes must encode (unless a required message is missing), and our own
  // bytes must always decode.
  const char* check = R"lua(
    assert(pb.load(SCHEMA))
    function check(t, bytes)
      local ok, msg = pcall(pb.decode, t, bytes)
      if not ok then return end
      local ok2, again = pcall(pb.encode, t, msg)
      if not ok2 then
        assert(again:find('required field is missing', 1, true), again)
        return
      end
      pb.decode(t, again)
    end
  )lua";
  // Runs the script once, after SCHEMA is set, since its first line loads it. In check, a failed
  // first decode simply returns, and a failed encode is accepted only if its message contains the
  // required-field text, matched literally rather than as a pattern. The last decode has no pcall
  // around it, so its error travels out to the caller.
  if (luaL_dostring(L, check) != 0) std::abort();
  return L;
}

// Closed at exit, so that leak checkers see the state's memory handed back.
struct State {
  // Owned by this struct. A copy would close the same state twice, so there is just the one static
  // object.
  lua_State* L = NewState();
  ~State() { lua_close(L); }
};

}  // namespace

// Splits the input into a type choice and a message body, and passes both to the Lua function
// check. The static state is built on the first call and reused, so the schema is loaded once per
// process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static State state;
  lua_State* L = state.L;
  // Without a first byte there is no type to choose, and size - 1 below would wrap around.
  if (size == 0) return 0;
  lua_getglobal(L, "check");
  // A first byte of 5 gives index 2, the FileDescriptorProto entry.
  lua_pushstring(L, kTypes[data[0] % 3]);
  // The length is explicit as the body may hold zero bytes. An input of one byte gives an empty
  // body.
  lua_pushlstring(L, reinterpret_cast<const char*>(data + 1), size - 1);
  // The call takes the function and its two arguments off the stack and leaves no result, so the
  // stack does not grow from run to run.
  if (lua_pcall(L, 2, 0, 0) != 0) std::abort();  // only our own round trip may fail here
  // Advances the collector on each run, so that decoded tables from earlier inputs do not pile up
  // in the shared state.
  lua_gc(L, LUA_GCSTEP, 64);
  return 0;
}
