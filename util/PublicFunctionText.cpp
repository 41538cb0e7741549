// Text measuring and wrapping of 3D text meshes.
#include "host/render/FontModel.h"
#include "util/PublicFunction.h"

namespace KVL {

using host::Object;

namespace {

// Puts the mesh's text back however the measuring ends.
struct TextRestore {
  // Holding a share of the mesh keeps it alive until the destructor writes to it; a null pointer
  // is accepted and makes the guard do nothing.
  std::shared_ptr<host::TextMesh> mesh;
  std::string saved;
  explicit TextRestore(std::shared_ptr<host::TextMesh> m)
      : mesh(std::move(m)), saved(mesh ? mesh->text : std::string()) {}
  ~TextRestore() {
    if (mesh) mesh->text = saved;
  }
};

}  // namespace

// Seeds the width cache. The space is measured between two letters and their widths subtracted: if
// "a" is 5 wide and "a a" is 13, a space is 3.
PublicFunction::TextSize::TextSize(std::shared_ptr<host::TextMesh> tm) : textMesh(std::move(tm)) {
  if (Object::IsNull(textMesh)) return;
  renderer = textMesh->GetComponent<host::MeshRenderer>();
  TextRestore restore(textMesh);
  float a = Measure(u"a");
  float b = Measure(u"a a");
  dict[u' '] = b - 2 * a;
  dict[u'a'] = a;
}

// Overwrites the mesh's text and leaves it so; callers hold a TextRestore around it. Rotation is
// cleared while the bounds are read, so that x runs along the text.
float PublicFunction::TextSize::Measure(const std::u16string& piece) {
  if (Object::IsNull(textMesh) || Object::IsNull(renderer)) return 0;
  auto* t = renderer->TransformPtr();
  host::Quaternion saved = t->GetRotation();
  t->SetRotation(host::Quaternion::Identity());
  textMesh->text = host::ToUtf8(piece);
  float w = renderer->GetBounds().Size().x;
  t->SetRotation(saved);
  return w;
}

// Each UTF-16 unit is measured once, then served from the cache, including a 0 obtained without a
// mesh or renderer.
float PublicFunction::TextSize::CharWidth(char16_t c) {
  if (auto it = dict.find(c); it != dict.end()) return it->second;
  float w = Measure(std::u16string(1, c));
  dict[c] = w;
  return w;
}

float PublicFunction::TextSize::width() {
  return Object::IsNull(textMesh) ? 0 : GetTextWidth(textMesh->text);
}

float PublicFunction::TextSize::GetTextWidth(const std::string& s) {
  TextRestore restore(textMesh);
  float total = 0;
  // The string is converted in full before the loop starts. This matters because width() passes
  // the mesh's own text by reference, and measuring overwrites it.
  for (char16_t c : host::ToUtf16(s)) total += CharWidth(c);
  return total;
}

// Greedy wrap: with width 10, letters 2 and spaces 1, "aa bb cc" puts "aa" (4) and " bb" (total 9)
// on one line; " cc" would make 14, so its space becomes a newline. A total equal to the width
// also breaks.
std::u16string PublicFunction::TextSize::WrapUtf16(const std::u16string& s, float w,
                                                   int32_t maxLines) {
  if (w == 0 || s.empty()) return s;
  std::u16string result, word;
  float wordWidth = 0, lineWidth = 0;
  int32_t lines = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t c = s[i];
    float cw = CharWidth(c);
    // No space follows the final word, so the last character has to flush it.
    bool last = i + 1 == s.size();
    if (c != u' ') {
      word.push_back(c);
      wordWidth += cw;
      if (!last) continue;
    }
    // Each word carries the space in front of it; a break replaces that space.
    if (lineWidth + wordWidth < w) {
      result += word;
      lineWidth += wordWidth;
    } else {
      // At the limit this word and the rest of the string are dropped; -1 means no limit.
      if (maxLines != -1 && lines >= maxLines) break;
      for (char16_t& ch : word)
        if (ch == u' ') ch = u'\n';
      result += word;
      ++lines;
      lineWidth = wordWidth;
    }
    word.assign(1, c);
    wordWidth = cw;
  }
  return result;
}

std::string PublicFunction::TextSize::wrapLine(const std::string& s, float w, int32_t maxLines) {
  TextRestore restore(textMesh);
  return host::ToUtf8(WrapUtf16(host::ToUtf16(s), w, maxLines));
}

void PublicFunction::TextSize::FitToWidth(float wantedWidth, int32_t maxLines) {
  if (Object::IsNull(textMesh)) return;
  std::string taken = textMesh->text;
  // The text is rebuilt piece by piece from the copy. wrapLine restores whatever has been built so
  // far, so the appends below survive its measuring.
  textMesh->text.clear();
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t end = taken.find('\n', start);
    pieces.push_back(taken.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  int32_t remaining = maxLines;
  int32_t done = 0;
  for (const auto& piece : pieces) {
    std::string wrapped = wrapLine(piece, wantedWidth, remaining);
    textMesh->text += wrapped;
    ++done;
    if (maxLines != -1 && done >= maxLines) break;
    textMesh->text += "\n";
    // Unlimited stays unlimited: counting down from -1 would cap the later pieces.
    if (maxLines != -1) --remaining;
  }
}

float PublicFunction::GetLong(const std::shared_ptr<host::TextMesh>& mesh) {
  if (Object::IsNull(mesh)) return 0;
  TextSize ts(mesh);
  return ts.width();
}

}  // namespace KVL
