// Line compiler of the record schema text.
#include "host/battlelib/RecordSchema.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "host/battlelib/BattleAbi.h"

namespace host::battlelib {
namespace {

// Compiles schema text into a tree of message definitions in two passes. The first reads one line
// at a time and keeps the open messages on a stack, so a field or nested message belongs to the
// top one; a closing brace sorts and indexes that message's fields. The second, ResolveAll, runs
// once the whole text is read, which lets a field name a message declared further down. A failure
// in either pass discards the whole schema and returns null.
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool IsName(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// Nine digits at most keep the value within int32_t, so stoi cannot overflow. Signs are refused,
// and out is left alone on failure.
bool ParseDecimal(const std::string& s, int32_t* out) {
  if (s.empty() || s.size() > 9) return false;
  if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  *out = std::stoi(s);
  return true;
}

// Takes exactly 0x and two hex digits: 0x1F gives 31, while 0X1F and 0x1 are refused.
bool ParseNumber(const std::string& s, int32_t* out) {
  if (s.size() != 4 || s[0] != '0' || s[1] != 'x') return false;
  if (!std::isxdigit(static_cast<unsigned char>(s[2])) ||
      !std::isxdigit(static_cast<unsigned char>(s[3])))
    return false;
  *out = std::stoi(s.substr(2), nullptr, 16);
  return true;
}

// Searches the message's own nested types, then those of each enclosing message, then the top
// level, so the nearest definition of a name wins.
const MessageDef* Resolve(const MessageDef* scope, const std::string& name,
                          const RecordSchema& schema) {
  for (const MessageDef* s = scope; s; s = s->parent)
    for (auto& n : s->nested)
      if (n->name == name) return n.get();
  return schema.Find(name);
}

bool ResolveAll(MessageDef& m, const RecordSchema& schema, std::string* error) {
  for (auto& f : m.fields) {
    // The built-in names are tested first, so a message called integer could not be used as a
    // field type.
    if (f.typeName == "integer") {
      f.type = kInteger;
    } else if (f.typeName == "float") {
      f.type = kFloat;
    } else if (f.typeName == "boolean") {
      f.type = kBoolean;
    } else {
      f.type = kMessage;
      f.message = Resolve(&m, f.typeName, schema);
      if (!f.message) {
        if (error) *error = "unknown type " + f.typeName + " in " + m.name;
        return false;
      }
    }
  }
  for (auto& n : m.nested)
    if (!ResolveAll(*n, schema, error)) return false;
  return true;
}

}  // namespace

void MessageDef::IndexFields() {
  byTag.clear();
  for (size_t i = 0; i < fields.size(); ++i) {
    const int32_t tag = fields[i].tag;
    // Leaving large tags out keeps one of them from inflating the table; FieldBeyondIndex finds
    // them instead.
    if (tag < 0 || tag >= kIndexedTags) continue;
    if (static_cast<size_t>(tag) >= byTag.size()) byTag.resize(static_cast<size_t>(tag) + 1, 0);
    // Tags 1 and 3 give byTag {0, 1, 0, 2}. Compile admits only distinct positive tags, so the
    // value stored here stays below 1024 and fits 16 bits.
    byTag[static_cast<size_t>(tag)] = static_cast<uint16_t>(i + 1);
  }
}

// Relies on fields being sorted by tag. Field comes here for any tag outside byTag, negative ones
// included, and gets null if there is no match.
const FieldDef* MessageDef::FieldBeyondIndex(int32_t tag) const {
  auto it = std::lower_bound(fields.begin(), fields.end(), tag,
                             [](const FieldDef& f, int32_t t) { return f.tag < t; });
  return it != fields.end() && it->tag == tag ? &*it : nullptr;
}

const MessageDef* RecordSchema::Find(const std::string& name) const {
  for (auto& m : messages)
    if (m->name == name) return m.get();
  return nullptr;
}

std::unique_ptr<RecordSchema> RecordSchema::Compile(const std::string& text, std::string* error) {
  auto schema = std::make_unique<RecordSchema>();
  std::vector<MessageDef*> stack;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
    return nullptr;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Cuts a trailing # comment before trimming; without a # the whole line is kept.
    std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    if (line == "}") {
      if (stack.empty()) return fail("unbalanced }");
      // The order matters: IndexFields records positions, which a later sort would make wrong.
      std::sort(stack.back()->fields.begin(), stack.back()->fields.end(),
                [](const FieldDef& a, const FieldDef& b) { return a.tag < b.tag; });
      stack.back()->IndexFields();
      stack.pop_back();
      continue;
    }
    if (line.back() == '{') {
      // "hero 0x1F {" gives name hero and number 31; the number may be left out, and a third word
      // is refused.
      std::istringstream words(line.substr(0, line.size() - 1));
      std::string name, number, extra;
      words >> name >> number >> extra;
      if (!IsName(name) || !extra.empty()) return fail("bad message header");
      auto m = std::make_unique<MessageDef>();
      m->name = name;
      // Only top-level messages may carry a number.
      if (!number.empty() && (!stack.empty() || !ParseNumber(number, &m->number)))
        return fail("bad message number");
      auto& siblings = stack.empty() ? schema->messages : stack.back()->nested;
      for (auto& s : siblings)
        if (s->name == name) return fail("duplicate message " + name);
      m->parent = stack.empty() ? nullptr : stack.back();
      // The raw pointer stays valid after the move and when siblings grows, because the message
      // itself stays in place on the heap.
      stack.push_back(m.get());
      siblings.push_back(std::move(m));
      continue;
    }
    if (line[0] != '.' || stack.empty()) return fail("field outside a message");
    // In ".ids:integer[] 3" the colon is at 4 and the space at 14, giving name ids, type integer[]
    // and tag 3. The first space must follow the type, so a space right after the colon leaves the
    // type empty and is refused.
    size_t colon = line.find(':');
    size_t space = line.find(' ');
    if (colon == std::string::npos || space == std::string::npos || space < colon)
      return fail("bad field");
    FieldDef f;
    f.name = line.substr(1, colon - 1);
    std::string type = line.substr(colon + 1, space - colon - 1);
    // A type of just [] keeps its brackets and then fails the name check.
    if (type.size() > 2 && type.compare(type.size() - 2, 2, "[]") == 0) {
      f.array = true;
      type.resize(type.size() - 2);
    }
    f.typeName = type;
    if (!IsName(f.name) || !IsName(type)) return fail("bad field name or type");
    if (!ParseDecimal(Trim(line.substr(space + 1)), &f.tag) || f.tag <= 0) return fail("bad tag");
    for (auto& o : stack.back()->fields)
      if (o.tag == f.tag || o.name == f.name) return fail("duplicate field " + f.name);
    stack.back()->fields.push_back(std::move(f));
  }
  // The error carries the number of the last line read, not that of the message left open.
  if (!stack.empty()) return fail("unbalanced {");
  for (auto& m : schema->messages)
    if (!ResolveAll(*m, *schema, error)) return nullptr;
  return schema;
}

}  // namespace host::battlelib
