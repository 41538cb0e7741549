// The compiled form of a record schema text: messages, their fields, tags and numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::battlelib {

struct MessageDef;

struct FieldDef {
  std::string name;
  int32_t tag = 0;
  int32_t type = 0;  // FieldType
  bool array = false;
  std::string typeName;
  const MessageDef* message = nullptr;  // element type of a message-typed field
};

struct MessageDef {
  std::string name;
  int32_t number = 0;            // 0: not an event message
  std::vector<FieldDef> fields;  // sorted by tag
  std::vector<std::unique_ptr<MessageDef>> nested;
  MessageDef* parent = nullptr;
  const FieldDef* Field(int32_t tag) const;
};

struct RecordSchema {
  std::vector<std::unique_ptr<MessageDef>> messages;
  // Null on any syntax error, unknown type, duplicate or non-positive tag, or unbalanced braces.
  static std::unique_ptr<RecordSchema> Compile(const std::string& text,
                                               std::string* error = nullptr);
  const MessageDef* Find(const std::string& name) const;
};

}  // namespace host::battlelib
