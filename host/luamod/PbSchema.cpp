// Message types loaded from serialized descriptor sets.
#include "host/luamod/PbSchema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <climits>
#include <set>

#include "host/luamod/PbWire.h"

namespace host::luamod {

namespace gp = google::protobuf;

namespace {

// Builds the field tables that PbDecoder and PbEncoder run on, from serialized descriptor sets.
// Load puts the files of an existing schema and the new ones into a fresh descriptor pool, which
// links and checks them, and returns null with a message in err on failure. Message turns a
// descriptor into a PbMessage when it is first asked for and caches it; SetDefault chooses how
// absent fields read, and Index prepares lookup by number. m_files keeps the files in build order,
// for later loads and for the name lists.
class FirstError : public gp::DescriptorPool::ErrorCollector {
 public:
  void AddError(const std::string& filename, const std::string& element, const gp::Message*,
                ErrorLocation, const std::string& message) override {
    if (text.empty())
      text =
          "\"" + filename + "\"" + (element.empty() ? "" : " (" + element + ")") + ": " + message;
  }
  std::string text;
};

// Wire type of one value: for a packed field that is the element's type, not that of the bytes
// around it. The default covers the varint integers, bool and enum.
uint32_t WireTypeOf(gp::FieldDescriptor::Type t) {
  switch (t) {
    case gp::FieldDescriptor::TYPE_DOUBLE:
    case gp::FieldDescriptor::TYPE_FIXED64:
    case gp::FieldDescriptor::TYPE_SFIXED64:
      return kWireFixed64;
    case gp::FieldDescriptor::TYPE_FLOAT:
    case gp::FieldDescriptor::TYPE_FIXED32:
    case gp::FieldDescriptor::TYPE_SFIXED32:
      return kWireFixed32;
    case gp::FieldDescriptor::TYPE_STRING:
    case gp::FieldDescriptor::TYPE_BYTES:
    case gp::FieldDescriptor::TYPE_MESSAGE:
      return kWireBytes;
    case gp::FieldDescriptor::TYPE_GROUP:
      return kWireStartGroup;
    default:
      return kWireVarint;
  }
}

void SetDefault(PbField& f) {
  const gp::FieldDescriptor* d = f.desc;
  if (f.repeated) {
    f.def = PbField::Default::EmptyTable;
    return;
  }
  // Messages and oneof members stay absent. Everything else reads as its (declared or zero)
  // default, as a getter would; a field with presence only through the metatable, so that
  // what was absent on the wire stays absent (a proto3 `optional` field sits in a synthetic
  // oneof of its own, not a real one).
  if (f.oneof >= 0 || f.messageType != nullptr) return;
  // Fields without presence, and required ones, get the default stored in the decoded table; the
  // rest see it only through the metatable. An optional int32 with default 5 that was not sent
  // reads as 5, but a raw read gives nil.
  f.defaultViaMeta = !f.implicitPresence && !f.required;
  switch (d->cpp_type()) {
    case gp::FieldDescriptor::CPPTYPE_INT32:
      f.def = PbField::Default::Number;
      f.defNumber = d->default_value_int32();
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT32:
      f.def = PbField::Default::Number;
      f.defNumber = d->default_value_uint32();
      break;
    case gp::FieldDescriptor::CPPTYPE_INT64:
      f.def = PbField::Default::Int64;
      f.defInt = d->default_value_int64();
      break;
    case gp::FieldDescriptor::CPPTYPE_UINT64:
      f.def = PbField::Default::Uint64;
      f.defInt = static_cast<int64_t>(d->default_value_uint64());
      break;
    case gp::FieldDescriptor::CPPTYPE_FLOAT:
      f.def = PbField::Default::Number;
      f.defNumber = d->default_value_float();
      break;
    case gp::FieldDescriptor::CPPTYPE_DOUBLE:
      f.def = PbField::Default::Number;
      f.defNumber = d->default_value_double();
      break;
    case gp::FieldDescriptor::CPPTYPE_BOOL:
      f.def = PbField::Default::Bool;
      f.defBool = d->default_value_bool();
      break;
    case gp::FieldDescriptor::CPPTYPE_ENUM:
      f.def = PbField::Default::String;
      // Given by name, as PbDecoder::PushValue does for known enum values.
      f.defString = d->default_value_enum()->name();
      break;
    case gp::FieldDescriptor::CPPTYPE_STRING:
      f.def = PbField::Default::String;
      f.defString = d->default_value_string();
      break;
    default:
      break;
  }
}

void CollectNames(const gp::Descriptor* d, std::vector<std::string>& messages,
                  std::vector<std::string>& enums) {
  // Map entry types are generated for map fields, so they are not listed as messages, though the
  // walk still goes through them.
  if (!d->options().map_entry()) messages.push_back(d->full_name());
  for (int i = 0; i < d->enum_type_count(); ++i) enums.push_back(d->enum_type(i)->full_name());
  for (int i = 0; i < d->nested_type_count(); ++i) CollectNames(d->nested_type(i), messages, enums);
}

}  // namespace

// Maps field numbers to positions in fields: an array for numbers below 1024, m_sparse for the
// rest, -1 where there is no field. Fields 1, 3 and 5000 give m_dense {-1, 0, -1, 1} and put 5000
// -> 2 in m_sparse. Since positions are stored, fields must be in final order before this runs.
void PbMessage::Index() {
  uint32_t maxDense = 0;
  for (const auto& f : fields)
    if (f.number < 1024) maxDense = std::max(maxDense, f.number);
  m_dense.assign(maxDense + 1, -1);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].number <= maxDense)
      m_dense[fields[i].number] = static_cast<int>(i);
    else
      m_sparse[fields[i].number] = static_cast<int>(i);
  }
}

PbSchema::PbSchema() : m_pool(std::make_unique<gp::DescriptorPool>()) {}
PbSchema::~PbSchema() {
  // Field tables point into the pool's descriptors: drop them first.
  m_messages.clear();
  m_pool.reset();
}

// base is only read: a failed load leaves it as it was, and a good one returns a separate schema
// holding both sets. Descriptors belong to their pool, so the base files are built anew rather
// than shared.
std::shared_ptr<PbSchema> PbSchema::Load(const PbSchema* base, std::string_view bytes,
                                         std::string& err) {
  gp::FileDescriptorSet set;
  // ParseFromArray takes an int size, so a longer input has to be refused before the cast.
  if (bytes.size() > static_cast<size_t>(INT_MAX) ||
      !set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    err = "not a serialized descriptor set";
    return nullptr;
  }
  auto schema = std::make_shared<PbSchema>();
  std::set<std::string> names;
  std::vector<const gp::FileDescriptorProto*> pending;
  if (base != nullptr) {
    for (const auto& f : base->m_files) {
      schema->m_files.push_back(f);
      names.insert(f.name());
    }
  }
  for (const auto& f : set.file()) {
    if (names.count(f.name()) != 0) {
      const gp::FileDescriptorProto* same = nullptr;
      for (const auto& o : schema->m_files)
        if (o.name() == f.name()) same = &o;
      for (const auto* o : pending)
        if (o->name() == f.name()) same = o;
      if (same != nullptr && same->SerializeAsString() == f.SerializeAsString())
        continue;  // loading the same file twice is harmless
      err = "\"" + f.name() + "\" is already loaded with different content (clear first)";
      return nullptr;
    }
    names.insert(f.name());
    pending.push_back(&f);
  }
  // m_files is in build order, so the imports of a base file are built before it.
  for (const auto& f : schema->m_files) {
    FirstError errors;
    if (schema->m_pool->BuildFileCollectingErrors(f, &errors) == nullptr) {
      err = errors.text;
      return nullptr;
    }
  }
  // Sets from the compiler come in dependency order; any order is accepted.
  while (!pending.empty()) {
    // Picks a file whose imports are built. An import that is in neither set does not hold it
    // back, so that the pool reports it instead of it being mistaken for a cycle. If a imports b,
    // b is built first and a in the next round.
    auto ready =
        std::find_if(pending.begin(), pending.end(), [&](const gp::FileDescriptorProto* f) {
          return std::all_of(
              f->dependency().begin(), f->dependency().end(), [&](const std::string& d) {
                return schema->m_pool->FindFileByName(d) != nullptr || names.count(d) == 0;
              });
        });
    // Each file left waits for another one left, or for itself, so no further round could make
    // progress.
    if (ready == pending.end()) {
      err = "\"" + pending.front()->name() + "\": its imports form a cycle";
      return nullptr;
    }
    FirstError errors;
    if (schema->m_pool->BuildFileCollectingErrors(**ready, &errors) == nullptr) {
      err = errors.text;
      return nullptr;
    }
    schema->m_files.push_back(**ready);
    pending.erase(ready);
  }
  return schema;
}

const PbMessage* PbSchema::FindMessage(std::string_view name) {
  // Accepts the fully qualified form with a leading dot: ".pkg.Msg" finds pkg.Msg.
  if (!name.empty() && name.front() == '.') name.remove_prefix(1);
  const gp::Descriptor* d = m_pool->FindMessageTypeByName(std::string(name));
  return d == nullptr ? nullptr : &Message(d);
}

const gp::EnumDescriptor* PbSchema::FindEnum(std::string_view name) const {
  if (!name.empty() && name.front() == '.') name.remove_prefix(1);
  return m_pool->FindEnumTypeByName(std::string(name));
}

// Sub-messages are kept as descriptors and not built here, so a type that contains itself does not
// recurse.
const PbMessage& PbSchema::Message(const gp::Descriptor* desc) {
  auto& slot = m_messages[desc];
  if (slot) return *slot;
  auto m = std::make_unique<PbMessage>();
  m->desc = desc;
  m->mapEntry = desc->options().map_entry();
  // Real oneofs come before the synthetic ones in a descriptor, so these positions match the
  // o->index() stored in the fields.
  for (int i = 0; i < desc->real_oneof_decl_count(); ++i)
    m->oneofs.push_back(desc->oneof_decl(i)->name());
  for (int i = 0; i < desc->field_count(); ++i) {
    const gp::FieldDescriptor* d = desc->field(i);
    PbField f;
    f.desc = d;
    f.name = d->name();
    f.number = static_cast<uint32_t>(d->number());
    f.type = d->type();
    f.wireType = WireTypeOf(d->type());
    f.repeated = d->is_repeated();
    // packable lets the decoder accept both forms; packed decides which one the encoder writes.
    f.packable = d->is_packable();
    f.packed = d->is_packed();
    f.map = d->is_map();
    f.required = d->is_required();
    f.implicitPresence = !d->has_presence() && !f.repeated;
    if (const gp::OneofDescriptor* o = d->real_containing_oneof()) f.oneof = o->index();
    if (d->cpp_type() == gp::FieldDescriptor::CPPTYPE_MESSAGE) f.messageType = d->message_type();
    if (d->cpp_type() == gp::FieldDescriptor::CPPTYPE_ENUM) f.enumType = d->enum_type();
    SetDefault(f);
    m->fields.push_back(std::move(f));
  }
  // Sorting must come before oneofMembers and Index, which store positions; it also sets the order
  // in which PbEncoder writes fields.
  std::sort(m->fields.begin(), m->fields.end(),
            [](const PbField& a, const PbField& b) { return a.number < b.number; });
  m->oneofMembers.resize(m->oneofs.size());
  for (size_t i = 0; i < m->fields.size(); ++i)
    if (m->fields[i].oneof >= 0)
      m->oneofMembers[static_cast<size_t>(m->fields[i].oneof)].push_back(i);
  m->Index();
  slot = std::move(m);
  return *slot;
}

std::vector<std::string> PbSchema::MessageNames() const {
  std::vector<std::string> messages, enums;
  for (const auto& proto : m_files) {
    // The files of a schema returned by Load have all been built in its pool, so this lookup finds
    // them.
    const gp::FileDescriptor* f = m_pool->FindFileByName(proto.name());
    for (int i = 0; i < f->message_type_count(); ++i)
      CollectNames(f->message_type(i), messages, enums);
  }
  std::sort(messages.begin(), messages.end());
  return messages;
}

std::vector<std::string> PbSchema::EnumNames() const {
  std::vector<std::string> messages, enums;
  for (const auto& proto : m_files) {
    const gp::FileDescriptor* f = m_pool->FindFileByName(proto.name());
    // Enums at file level are taken here; those inside messages come from CollectNames, whose
    // message list is dropped.
    for (int i = 0; i < f->enum_type_count(); ++i) enums.push_back(f->enum_type(i)->full_name());
    for (int i = 0; i < f->message_type_count(); ++i)
      CollectNames(f->message_type(i), messages, enums);
  }
  std::sort(enums.begin(), enums.end());
  return enums;
}

}  // namespace host::luamod
