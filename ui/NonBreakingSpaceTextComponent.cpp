// No-break spaces and token moves of a text.
#include "ui/NonBreakingSpaceTextComponent.h"

#include "host/render/FontModel.h"

namespace {

// Returns -1 for no match, an empty search string or a start outside the text. A start equal to
// the length is allowed and finds nothing.
int Find(const std::u16string& s, const std::u16string& what, int from) {
  if (what.empty() || from < 0 || from > static_cast<int>(s.size())) return -1;
  auto p = s.find(what, static_cast<size_t>(from));
  return p == std::u16string::npos ? -1 : static_cast<int>(p);
}

}  // namespace

void NonBreakingSpaceTextComponent::Awake() {
  if (logoStr.empty()) logoStr = "[";
  if (addStr.empty()) addStr = "\n";
  if (lastLogoStr.empty()) lastLogoStr = "]";
  text = GetComponent<host::Text>();
  if (!text) return;
  // The text holds this callback, so a weak pointer keeps it from prolonging the component's life.
  std::weak_ptr<NonBreakingSpaceTextComponent> weak = SharedAs<NonBreakingSpaceTextComponent>();
  m_callback = text->RegisterDirtyVerticesCallback([weak] {
    if (auto self = weak.lock()) self->OnTextChanged();
  });
}

void NonBreakingSpaceTextComponent::OnTextChanged() {
  if (m_busy || !text) return;
  m_busy = true;
  if (text->text.find(' ') != std::string::npos) {
    std::string out;
    for (char c : text->text) {
      if (c == ' ')
        out += kNoBreakSpace;
      else
        out += c;
    }
    text->SetText(std::move(out));
  }
  // Looked up after the spaces were replaced, so the keys contain no-break spaces.
  auto cached = TextDic.find(text->text);
  if (cached != TextDic.end()) {
    text->SetText(cached->second);
  } else if (text->text.find(logoStr) != std::string::npos) {
    // Keeps the first token text seen, before any insertion, as the cache key for OnDisable.
    if (initText.empty()) initText = text->text;
    TokenStep();
  }
  m_busy = false;
}

void NonBreakingSpaceTextComponent::TokenStep() {
  const std::u16string logo = host::ToUtf16(logoStr);
  const std::u16string add = host::ToUtf16(addStr);
  const std::u16string last = host::ToUtf16(lastLogoStr);
  std::u16string s = host::ToUtf16(text->text);
  int n = 0;
  // Counts the opening character to bound the number of passes. logo[0] is valid because Awake
  // replaces an empty logoStr.
  for (char16_t c : s) n += c == logo[0] ? 1 : 0;
  int openFrom = 0, closeFrom = 0;
  const int logoLen = static_cast<int>(logo.size());
  const int addLen = static_cast<int>(add.size());
  for (int pass = 0; pass < n; ++pass) {
    int p = Find(s, logo, openFrom);
    if (p < 0) break;
    int q = Find(s, last, closeFrom);
    int ins = 0;
    // Read again on each pass, since an insertion made by an earlier pass can shift the line
    // breaks.
    std::vector<int> lines = text->GetLayoutLineStarts();
    if (!setIndexs.contains(p) && lines.size() >= 2) {
      for (size_t i = 1; i < lines.size(); ++i) {
        int b = lines[i];
        // In "abcd[efgh]" with a line starting at 6, the token spans 4 to 9, so the default
        // newline goes in at 4 and the token moves to 5. Recording 5 in setIndexs stops a later
        // run from inserting a second newline there.
        if (p < b && q >= b) {
          ins = addLen;
          setIndexs[p + ins] = p;
          // Only the token that the break splits moves; the others keep their places.
          s.insert(static_cast<size_t>(p), add);
          text->SetText(host::ToUtf8(s));
          break;
        }
      }
    }
    openFrom = p + ins + logoLen;
    closeFrom = closeFrom + ins + logoLen;
  }
}

void NonBreakingSpaceTextComponent::OnDisable() {
  setIndexs.clear();
  if (!text || text->text.empty() || initText.empty() || TextDic.contains(initText)) return;
  // Two entries: the original leads to the adjusted text, and the adjusted text leads to itself,
  // so either one skips TokenStep next time.
  TextDic[initText] = text->text;
  TextDic[text->text] = text->text;
}

void NonBreakingSpaceTextComponent::OnDestroy() {
  if (text && m_callback) text->UnregisterDirtyVerticesCallback(m_callback);
}
