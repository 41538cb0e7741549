// Message types loaded from serialized descriptor sets, with the per-type field tables the
// pb codec walks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class Descriptor;
class DescriptorPool;
class EnumDescriptor;
class FieldDescriptor;
class FileDescriptorProto;
}  // namespace google::protobuf

namespace host::luamod {

struct PbMessage;

// One field, flattened for the codec.
struct PbField {
  const google::protobuf::FieldDescriptor* desc = nullptr;
  std::string name;
  uint32_t number = 0;
  int type = 0;           // FieldDescriptor::Type
  uint32_t wireType = 0;  // of a single value
  bool repeated = false;
  bool packable = false;  // repeated scalar: accepted packed or not on decode
  bool packed = false;    // written packed on encode
  bool map = false;
  bool required = false;
  bool implicitPresence = false;  // proto3 scalar without `optional`: zero values are not sent
  int oneof = -1;                 // index among the message's real oneofs
  const google::protobuf::Descriptor* messageType = nullptr;  // message, group and map entry
  const google::protobuf::EnumDescriptor* enumType = nullptr;
  mutable const PbMessage* message = nullptr;  // resolved on first use

  // What a decoded table holds when the field is absent from the wire.
  enum class Default { None, Number, Int64, Uint64, Bool, String, EmptyTable };
  Default def = Default::None;
  // A field with presence (proto2 singular, proto3 `optional`): its default is read through
  // the decoded table's metatable, so an absent field stays absent when encoded again.
  bool defaultViaMeta = false;
  double defNumber = 0;
  int64_t defInt = 0;
  bool defBool = false;
  std::string defString;  // strings, bytes and enum names
};

struct PbMessage {
  const google::protobuf::Descriptor* desc = nullptr;
  std::vector<PbField> fields;  // ascending field numbers
  std::vector<std::string> oneofs;
  std::vector<std::vector<size_t>> oneofMembers;  // indices into fields, per oneof
  bool mapEntry = false;

  const PbField* Find(uint32_t number) const {
    if (number < m_dense.size()) {
      int i = m_dense[number];
      return i < 0 ? nullptr : &fields[static_cast<size_t>(i)];
    }
    auto it = m_sparse.find(number);
    return it == m_sparse.end() ? nullptr : &fields[static_cast<size_t>(it->second)];
  }
  void Index();

 private:
  std::vector<int> m_dense;  // field number -> index, for the small numbers
  std::unordered_map<uint32_t, int> m_sparse;
};

class PbSchema {
 public:
  PbSchema();
  ~PbSchema();
  PbSchema(const PbSchema&) = delete;
  PbSchema& operator=(const PbSchema&) = delete;

  // A schema holding `base`'s files and those of the serialized FileDescriptorSet in
  // `bytes`, or null with the reason in `err`. Nothing is shared with `base`, so a failed
  // load leaves it as it was and a good one can replace it at once.
  static std::shared_ptr<PbSchema> Load(const PbSchema* base, std::string_view bytes,
                                        std::string& err);

  // Message type by full name (a leading '.' is allowed); null when unknown.
  const PbMessage* FindMessage(std::string_view name);
  const google::protobuf::EnumDescriptor* FindEnum(std::string_view name) const;
  const PbMessage& Message(const google::protobuf::Descriptor* desc);
  const PbMessage& Resolve(const PbField& f) {
    if (f.message == nullptr) f.message = &Message(f.messageType);
    return *f.message;
  }

  // Full names of the loaded message types (map entries left out) and enums, sorted.
  std::vector<std::string> MessageNames() const;
  std::vector<std::string> EnumNames() const;

 private:
  std::unique_ptr<google::protobuf::DescriptorPool> m_pool;
  std::vector<google::protobuf::FileDescriptorProto> m_files;  // in build order
  std::unordered_map<const google::protobuf::Descriptor*, std::unique_ptr<PbMessage>> m_messages;
};

}  // namespace host::luamod
