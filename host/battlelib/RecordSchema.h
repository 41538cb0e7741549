// The compiled form of a record schema text: messages, their fields, tags and numbers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::battlelib {

struct MessageDef;

// What a decode reads of a field lies together at its front; the type name only compiles.
struct FieldDef {
  std::string name;
  int32_t tag = 0;
  int32_t type = 0;  // FieldType
  bool array = false;
  const MessageDef* message = nullptr;  // element type of a message-typed field
  std::string typeName;
};

struct MessageDef {
  std::string name;
  int32_t number = 0;            // 0: not an event message
  std::vector<FieldDef> fields;  // sorted by tag
  std::vector<std::unique_ptr<MessageDef>> nested;
  MessageDef* parent = nullptr;
  // Position + 1 in `fields` by tag (0: none) for the small tags schemas use, so a decode finds
  // each field in one step; positions rather than pointers keep a copied definition sound.
  // Other tags (the schema text allows large ones) are found by halving the sorted fields.
  static constexpr int32_t kIndexedTags = 1024;
  std::vector<uint16_t> byTag;
  const FieldDef* Field(int32_t tag) const {
    if (tag >= 0 && tag < static_cast<int32_t>(byTag.size())) {
      const uint16_t at = byTag[static_cast<size_t>(tag)];
      return at ? &fields[at - 1u] : nullptr;
    }
    return FieldBeyondIndex(tag);
  }
  // Called once the fields are final (sorted by tag).
  void IndexFields();
  const FieldDef* FieldBeyondIndex(int32_t tag) const;
};

struct RecordSchema {
  std::vector<std::unique_ptr<MessageDef>> messages;
  // Null on any syntax error, unknown type, duplicate or non-positive tag, or unbalanced braces.
  static std::unique_ptr<RecordSchema> Compile(const std::string& text,
                                               std::string* error = nullptr);
  const MessageDef* Find(const std::string& name) const;
};

}  // namespace host::battlelib
