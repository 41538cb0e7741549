// Parsing and checking of scene and template descriptions.
#include "host/scene/SceneDescription.h"

#include <cmath>
#include <set>

namespace host {

namespace {

using nlohmann::json;

// Carries the label and the position in the tree into every error message.
struct Reader {
  // Both are references to the caller's strings, so a Reader must not outlive the parse call that
  // made it.
  const std::string& label;
  std::string& error;

  bool Fail(const std::string& where, const std::string& problem) {
    error = label + ": " + problem + (where.empty() ? "" : " at " + where);
    return false;
  }

  template <size_t N>
  bool Floats(const json& obj, const char* key, std::array<float, N>& out,
              const std::string& where) {
    // A missing key is not an error: out keeps the default it came with. A present one needs
    // exactly N numbers, so [1, 2] is refused for a three-part position.
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array() || it->size() != N)
      return Fail(where, std::string("\"") + key + "\" is not an array of " + std::to_string(N) +
                             " numbers");
    for (size_t i = 0; i < N; ++i) {
      const json& v = (*it)[i];
      if (!v.is_number() || !std::isfinite(v.get<double>()))
        return Fail(where, std::string("\"") + key + "\" holds a value that is not a number");
      out[i] = static_cast<float>(v.get<double>());
    }
    return true;
  }

  // Reads one object and its children into out. Roots come in at depth 0 and each level adds one;
  // the limit also bounds this recursion. After a failure out may be half filled, and callers drop
  // it.
  bool Object(const json& j, ObjectDesc& out, const std::string& where, size_t depth) {
    if (depth > SceneDescription::kMaxDepth) return Fail(where, "objects nested too deeply");
    if (!j.is_object()) return Fail(where, "an object description is not a JSON object");
    auto name = j.find("name");
    // Checked before here is built, so this error gives the parent's path, or none for a root.
    if (name == j.end() || !name->is_string()) return Fail(where, "object without a text \"name\"");
    out.name = name->get<std::string>();
    const std::string here = where.empty() ? out.name : where + "/" + out.name;
    // Members outside this set are refused, so a misspelled one such as "childern" is reported and
    // not silently dropped.
    static const std::set<std::string> kKnown = {
        "name", "active", "layer", "tag", "transform", "rectTransform", "components", "children"};
    for (const auto& [key, value] : j.items())
      if (!kKnown.count(key)) return Fail(here, "unknown member \"" + key + "\"");
    if (auto a = j.find("active"); a != j.end()) {
      if (!a->is_boolean()) return Fail(here, "\"active\" is not true or false");
      out.active = a->get<bool>();
    }
    if (auto l = j.find("layer"); l != j.end()) {
      // Compared as 64 bits, so 4294967296 is refused instead of wrapping to 0 in 32 bits. A
      // number written as 5.0 is not an integer to the parser and is refused too.
      if (!l->is_number_integer() || l->get<int64_t>() < 0 || l->get<int64_t>() > 31)
        return Fail(here, "\"layer\" is not a whole number from 0 to 31");
      out.layer = l->get<int32_t>();
    }
    if (auto t = j.find("tag"); t != j.end()) {
      if (!t->is_string()) return Fail(here, "\"tag\" is not text");
      out.tag = t->get<std::string>();
    }
    if (auto t = j.find("transform"); t != j.end()) {
      if (!t->is_object()) return Fail(here, "\"transform\" is not an object");
      if (!Floats(*t, "localPosition", out.localPosition, here) ||
          !Floats(*t, "localEulerAngles", out.localEulerAngles, here) ||
          !Floats(*t, "localScale", out.localScale, here))
        return false;
    }
    if (auto r = j.find("rectTransform"); r != j.end()) {
      if (!r->is_object()) return Fail(here, "\"rectTransform\" is not an object");
      // An empty "rectTransform" still sets out.rect, with RectDesc's defaults, and that alone
      // makes SceneBuilder add a RectTransform.
      RectDesc rect;
      if (!Floats(*r, "anchoredPosition", rect.anchoredPosition, here) ||
          !Floats(*r, "sizeDelta", rect.sizeDelta, here) ||
          !Floats(*r, "anchorMin", rect.anchorMin, here) ||
          !Floats(*r, "anchorMax", rect.anchorMax, here) || !Floats(*r, "pivot", rect.pivot, here))
        return false;
      out.rect = rect;
    }
    if (auto c = j.find("components"); c != j.end()) {
      if (!c->is_array()) return Fail(here, "\"components\" is not an array");
      for (const auto& cj : *c) {
        ComponentDesc comp;
        // The order matters: indexing a const json by a key it lacks is undefined, so contains has
        // to come before each cj["type"].
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string() ||
            cj["type"].get<std::string>().empty())
          return Fail(here, "a component without a text \"type\"");
        comp.type = cj["type"].get<std::string>();
        if (auto e = cj.find("enabled"); e != cj.end()) {
          if (!e->is_boolean())
            return Fail(here, "\"enabled\" of " + comp.type + " is not true or false");
          comp.enabled = e->get<bool>();
        }
        comp.fields = json::object();
        if (auto f = cj.find("fields"); f != cj.end()) {
          if (!f->is_object())
            return Fail(here, "\"fields\" of " + comp.type + " is not an object");
          // Values are copied as they are; CheckRefs later looks at references and nesting, and
          // the builder checks names and kinds against the component's type.
          comp.fields = *f;
        }
        out.components.push_back(std::move(comp));
      }
    }
    if (auto ch = j.find("children"); ch != j.end()) {
      if (!ch->is_array()) return Fail(here, "\"children\" is not an array");
      for (const auto& cj : *ch) {
        ObjectDesc child;
        if (!Object(cj, child, here, depth + 1)) return false;
        out.children.push_back(std::move(child));
      }
    }
    return true;
  }
};

// The first match wins, so with two siblings of one name a path reaches only the earlier. The
// pointer is into list and lasts until that vector changes.
const ObjectDesc* FindChild(const std::vector<ObjectDesc>& list, std::string_view name) {
  for (const auto& o : list)
    if (o.name == name) return &o;
  return nullptr;
}

// Every {"ref": ...} in the fields must name an object (and component) of this file.
bool CheckRefs(const SceneDescription& d, const ObjectDesc& o, const json& value,
               const std::string& where, Reader& r, size_t depth) {
  if (depth > SceneDescription::kMaxDepth) return r.Fail(where, "field values nested too deeply");
  if (value.is_object() && value.contains("ref")) {
    const json& ref = value["ref"];
    if (ref.is_null()) return true;
    if (!ref.is_string()) return r.Fail(where, "a \"ref\" that is neither text nor null");
    RefDesc rd = SceneDescription::ReadRef(value);
    const ObjectDesc* target = d.Resolve(rd.path);
    if (!target) return r.Fail(where, "reference to a missing object '" + rd.path + "'");
    // Transform and RectTransform need no listed component, since the builder answers both with
    // the object's own transform.
    if (!rd.component.empty() && rd.component != "Transform" && rd.component != "RectTransform") {
      bool found = false;
      // A component matches by full type name or by the part after the last dot:
      // "HostEngine.SpriteRenderer" is found as itself or as "SpriteRenderer", but not as
      // "Renderer".
      for (const auto& c : target->components) {
        const std::string& t = c.type;
        const size_t dot = t.rfind('.');
        if (t == rd.component || (dot != std::string::npos && t.substr(dot + 1) == rd.component))
          found = true;
      }
      if (!found)
        return r.Fail(where,
                      "reference to a missing component " + rd.component + " of '" + rd.path + "'");
    }
    return true;
  }
  // Iterating a JSON object visits its values, so references inside nested objects and arrays are
  // found alike; plain values end here.
  if (value.is_structured())
    for (const auto& item : value)
      if (!CheckRefs(d, o, item, where, r, depth + 1)) return false;
  return true;
}

bool CheckTree(const SceneDescription& d, const ObjectDesc& o, const std::string& where,
               Reader& r) {
  const std::string here = where.empty() ? o.name : where + "/" + o.name;
  for (const auto& c : o.components) {
    const std::string prefix = here + " " + c.type + ".";
    for (const auto& [key, value] : c.fields.items())
      if (!CheckRefs(d, o, value, prefix + key, r, 0)) return false;
  }
  for (const auto& child : o.children)
    if (!CheckTree(d, child, here, r)) return false;
  return true;
}

std::optional<json> ParseJson(std::string_view text, Reader& r) {
  // Tested first, so an oversized text is refused without being parsed.
  if (text.size() > SceneDescription::kMaxBytes) {
    r.Fail("", "larger than " + std::to_string(SceneDescription::kMaxBytes) + " bytes");
    return std::nullopt;
  }
  // The depth is checked as the text is read: the checks after parsing walk and copy the
  // document recursively, which a deep enough one would overflow the stack in.
  struct TooDeep {};
  const json::parser_callback_t depthCheck = [](int depth, json::parse_event_t, json&) {
    // Returning false would only discard the value and go on parsing; throwing stops at once.
    if (static_cast<size_t>(depth) > SceneDescription::kMaxJsonDepth) throw TooDeep{};
    return true;
  };
  try {
    return json::parse(text.begin(), text.end(), depthCheck);
  } catch (const TooDeep&) {
    r.Fail("", "JSON nested too deeply (more than " +
                   std::to_string(SceneDescription::kMaxJsonDepth) + " levels)");
    return std::nullopt;
  } catch (const json::out_of_range& e) {
    // A number no double holds ("1e999"): refused like any other malformed file.
    std::string what = e.what();
    // The library's messages start with a bracketed id, as in "[json.exception.out_of_range.406]
    // number overflow ..."; the text after "] " is kept, or the whole message if there is no such
    // mark.
    const size_t cut = what.find("] ");
    r.Fail("", "number out of range: " + (cut == std::string::npos ? what : what.substr(cut + 2)));
    return std::nullopt;
  } catch (const json::parse_error& e) {
    // nlohmann's text names the byte and the token; keep its detail after the kind.
    std::string what = e.what();
    const size_t cut = what.find("] ");
    r.Fail("", "malformed JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2)));
    return std::nullopt;
  }
}

}  // namespace

bool SceneDescription::IsRef(const nlohmann::json& value) {
  return value.is_object() && value.contains("ref");
}

RefDesc SceneDescription::ReadRef(const nlohmann::json& value) {
  RefDesc r;
  // value must hold "ref", as IsRef checks. A null one returns early, so a "component" beside it
  // is ignored.
  const json& ref = value["ref"];
  if (ref.is_null()) {
    r.isNull = true;
    return r;
  }
  if (ref.is_string()) r.path = ref.get<std::string>();
  if (auto c = value.find("component"); c != value.end() && c->is_string())
    r.component = c->get<std::string>();
  return r;
}

// Walks one name per level. For "Panel/Button", end is 5 and Panel is found among the roots; start
// becomes 6, end 12, and Button is found among its children; start 13 then ends the loop. An empty
// path looks for a root with an empty name. The result points into this description and is valid
// only while its objects stay in place.
const ObjectDesc* SceneDescription::Resolve(const std::string& path) const {
  const std::vector<ObjectDesc>* level = &roots;
  const ObjectDesc* found = nullptr;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    found = FindChild(*level, std::string_view(path).substr(start, end - start));
    if (!found) return nullptr;
    level = &found->children;
    start = end + 1;
  }
  return found;
}

std::optional<SceneDescription> SceneDescription::ParseScene(std::string_view text,
                                                             const std::string& label,
                                                             std::string& error) {
  Reader r{label, error};
  auto doc = ParseJson(text, r);
  if (!doc) return std::nullopt;
  if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
    r.Fail("", "a scene is a JSON object with an array \"objects\"");
    return std::nullopt;
  }
  SceneDescription d;
  // The scene's name is optional, and one that is not text is ignored.
  if (auto n = doc->find("name"); n != doc->end() && n->is_string()) d.name = n->get<std::string>();
  for (const auto& oj : (*doc)["objects"]) {
    ObjectDesc o;
    if (!r.Object(oj, o, "", 0)) return std::nullopt;
    d.roots.push_back(std::move(o));
  }
  // References are checked once every root is read, so one may point to a root further down.
  for (const auto& o : d.roots)
    if (!CheckTree(d, o, "", r)) return std::nullopt;
  return d;
}

std::optional<SceneDescription> SceneDescription::ParseTemplate(std::string_view text,
                                                                const std::string& label,
                                                                std::string& error) {
  Reader r{label, error};
  auto doc = ParseJson(text, r);
  if (!doc) return std::nullopt;
  SceneDescription d;
  ObjectDesc o;
  // The whole document is the root object, with no "objects" array around it; the template takes
  // its name.
  if (!r.Object(*doc, o, "", 0)) return std::nullopt;
  d.name = o.name;
  d.roots.push_back(std::move(o));
  // o was moved from above, so the tree is checked where it now lives.
  if (!CheckTree(d, d.roots[0], "", r)) return std::nullopt;
  return d;
}

}  // namespace host
