// libprotobuf's own reading of the fixture descriptor set: the reference the pb module's
// wire format is checked against.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace kvltest {

inline std::string ReadFixtureDescriptorSet() {
  // Binary mode keeps the bytes as they are on platforms that translate line endings.
  // KVL_BINARY_DIR must be defined by the build as a string.
  std::ifstream in(std::string(KVL_BINARY_DIR) + "/tests/fixtures/proto/luamod.desc",
                   std::ios::binary);
  if (!in) throw std::runtime_error("fixture descriptor set missing");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PbReference {
 public:
  explicit PbReference(const std::string& set) {
    google::protobuf::FileDescriptorSet files;
    if (!files.ParseFromString(set)) throw std::runtime_error("bad descriptor set");
    // BuildFile returns null when an import is not in the pool yet, so the set has to list a file
    // after the files it depends on.
    for (const auto& f : files.file())
      if (m_pool.BuildFile(f) == nullptr) throw std::runtime_error("cannot build " + f.name());
  }

  std::unique_ptr<google::protobuf::Message> New(const std::string& type) {
    const google::protobuf::Descriptor* d = m_pool.FindMessageTypeByName(type);
    if (d == nullptr) throw std::runtime_error("no type " + type);
    // GetPrototype returns an instance that the factory owns; New makes a separate message, which
    // the caller owns but must release before this object is destroyed.
    return std::unique_ptr<google::protobuf::Message>(m_factory.GetPrototype(d)->New());
  }
  std::unique_ptr<google::protobuf::Message> FromText(const std::string& type,
                                                      const std::string& text) {
    auto m = New(type);
    // Parsing fails on a field name the type does not have, so a typing error in a test throws
    // here instead of producing a half-filled message.
    if (!google::protobuf::TextFormat::ParseFromString(text, m.get()))
      throw std::runtime_error("bad text for " + type + ": " + text);
    return m;
  }

 private:
  // The pool outlives the factory, and the factory every message it made.
  google::protobuf::DescriptorPool m_pool;
  google::protobuf::DynamicMessageFactory m_factory{&m_pool};
};

}  // namespace kvltest
