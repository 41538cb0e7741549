// The `pb` script module: protocol-buffer messages as Lua tables, by runtime-loaded schemas.
#pragma once

struct lua_State;

namespace host::luamod {

// Opens the module: registers `pb` in package.loaded and as a global (as modules opened
// with luaL_register do) and returns its table. Each Lua state has its own schema.
//
//   pb.load(bytes)          -> true | false, message. bytes: a serialized FileDescriptorSet
//                              as `protoc --include_imports --descriptor_set_out` writes it.
//                              Adds its files to those loaded; all or nothing. A file already
//                              loaded is skipped when identical and refused when not.
//   pb.clear()              forgets every loaded file.
//   pb.encode(type, table)  -> bytes. type: full message name ("pkg.Msg", "." prefix allowed).
//   pb.decode(type, bytes)  -> table. Unknown fields are skipped; bad bytes raise an error.
//   pb.types()              -> sorted array of the loaded message type names (map entries left out)
//   pb.enums()              -> sorted array of the loaded enum type names
//   pb.type(name)           -> "message" | "enum" | nil
//   pb.fields(type)         -> array in field number order of { name, number, type (as in
//                              .proto: "int32", "message", ...), label ("optional", "required",
//                              "repeated"), type_name (message and enum fields), oneof (name,
//                              for members), packed, map (true for maps, with key and value
//                              type names) }, or nil for an unknown type
//   pb.enum(type, v)        -> the number of name v, or the name of number v; nil if unknown
//
// Values: 32-bit integers, floats and doubles are numbers; 64-bit integers are numbers while
// |v| <= 2^53 and decimal strings beyond (encode takes either; an integer field refuses a
// fraction or a value out of its range); bool is boolean; string and bytes are Lua strings;
// enums decode to their name (a number the schema does not know stays a number) and encode
// from a name or a number; messages are tables; repeated fields are arrays (decode accepts
// packed and unpacked alike; encode packs where the schema says so); maps are tables from
// key to value.
// Defaults: a decoded table holds every singular scalar, string and enum field, absent ones
// at their declared or zero default, and an (empty) table for every repeated and map field.
// Fields whose presence matters stay nil when absent: messages, oneof members and proto3
// `optional` fields. On encode, nil means absent; proto3 fields without presence are not
// written at their zero value; a missing proto2 required field is an error.
// Oneofs: decode keeps the member that came last; encode refuses two members set at once.
// Nesting is limited to 100 levels both ways.
int luaopen_pb(lua_State* L);

}  // namespace host::luamod
