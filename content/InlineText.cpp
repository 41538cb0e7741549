// Inline-text markup: sprite placeholders, link boxes and link clicks.
#include "content/InlineText.h"

#include <charconv>
#include <string_view>

#include "host/object/GameObject.h"
#include "host/object/TypeRegistry.h"
#include "host/render/FontModel.h"
#include "host/ui/RectTransformUtility.h"

// Turns marked-up text into an output string with quad placeholders, click boxes for links and
// positions for sprites. Parse does all of this without touching the component: it scans the
// markup into pieces, measures the lines, then places the pieces. Refresh stores its result, while
// the preferred sizes parse again and keep only the measurements. Sprite tags are resolved through
// the InlineManager above the text, which searches the sheets of its SpriteGraphic children. A
// click refreshes first, so it is tested against boxes that fit the current text and rectangle.
const SpriteAsset* InlineManager::FindSheet(int id) const {
  auto go = GetGameObject();
  if (!go) return nullptr;
  for (const auto& g : go->GetComponentsInChildren<SpriteGraphic>(true))
    if (g->m_spriteAsset && g->m_spriteAsset->Id == id) return g->m_spriteAsset.get();
  return nullptr;
}

// Groups without sprites are passed over, which is what lets Parse take front() of the list. The
// pointer leads into the sheet, so don't keep it beyond the sheet's life or a change to its
// groups.
const SpriteInforGroup* InlineManager::FindGroup(int id, const std::string& tag) const {
  const SpriteAsset* sheet = FindSheet(id);
  if (!sheet) return nullptr;
  for (const auto& group : sheet->ListSpriteGroup)
    if (group.Tag == tag && !group.ListSpriteInfor.empty()) return &group;
  return nullptr;
}

namespace {

// A number as the placeholder writes it: shortest form, no trailing zeros.
std::string Number(float v) {
  // The shortest form of a float fits easily in 32 characters: 24 gives "24" and 1.5 gives "1.5".
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// substr shortens the piece at the end of s, so a string too short for the prefix just compares
// unequal; at itself must not lie past the end.
bool StartsWith(std::string_view s, size_t at, std::string_view what) {
  return s.substr(at, what.size()) == what;
}

// Rich-text tags that only change how glyphs look, not how wide they are.
bool IsStyleTag(std::string_view tag) {
  for (std::string_view t : {"<b>", "</b>", "<i>", "</i>", "</color>"})
    if (tag == t) return true;
  // "<color=>" is exactly 8 characters, so a colour tag without a value is not a style tag and
  // shows as text.
  return tag.size() > 8 && StartsWith(tag, 0, "<color=");
}

std::string Unquote(std::string_view v) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

}  // namespace

// While parsing, pieces refer to hrefs and sprites by index, and a link's Id is its index too, so
// neither vector may be reordered.
struct InlineText::Layout {
  std::string output;
  std::vector<HrefInfo> hrefs;
  std::vector<SpriteTagInfo> sprites;
  float width = 0;
  float height = 0;
};

InlineText::Layout InlineText::Parse() const {
  // A run of the shown text on one line: glyphs or one sprite quad, maybe inside a link.
  struct Piece {
    std::u16string glyphs;
    float quadWidth = 0;
    float quadHeight = 0;
    // Index into the sprites, or -1 for glyphs; it also decides which width the piece gets.
    int sprite = -1;
    int link = -1;
    bool newline = false;
  };
  Layout out;
  std::vector<Piece> pieces;
  std::string pending;
  int link = -1;
  size_t skipAt = std::string::npos;  // the closing bracket a link drops
  // Ends the current run of glyphs under the link now in force. It has to run before link changes
  // or another piece is pushed, or the glyphs would land in the wrong link or out of order.
  auto flush = [&] {
    if (pending.empty()) return;
    pieces.push_back({host::ToUtf16(pending), 0, 0, -1, link, false});
    pending.clear();
  };
  auto manager = GetComponentInParent<InlineManager>(true);
  std::string_view s = text;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '<') {
      size_t close = s.find('>', i);
      std::string_view tag =
          close == std::string_view::npos ? s.substr(i) : s.substr(i, close - i + 1);
      if (close != std::string_view::npos && StartsWith(tag, 0, "<sprite=")) {
        // The 9 covers "<sprite=" and the closing bracket: "<sprite=3#smile>" leaves "3#smile",
        // with the hash at 1, id 3 and tag "smile".
        std::string_view body = tag.substr(8, tag.size() - 9);
        size_t hash = body.find('#');
        int id = 0;
        const SpriteInforGroup* group = nullptr;
        // Both sides of the hash must be filled, and the id must be a number to its last
        // character: "3x#smile" finds no group.
        if (hash != std::string_view::npos && hash > 0 && hash + 1 < body.size()) {
          auto [end, ec] = std::from_chars(body.data(), body.data() + hash, id);
          if (ec == std::errc() && end == body.data() + hash && manager)
            group = manager->FindGroup(id, std::string(body.substr(hash + 1)));
        }
        // Without a group nothing is consumed here, and the tag goes out character by character as
        // ordinary text.
        if (group) {
          flush();
          out.output +=
              "<quad size=" + Number(group->Size) + " width=" + Number(group->Width) + " />";
          SpriteTagInfo info;
          info.Id = id;
          info.Tag = group->Tag;
          // Width is a factor of the height: Size 24 and Width 1.5 make a quad 36 wide and 24
          // high.
          info.Size = {group->Size * group->Width, group->Size};
          info.Uv = group->ListSpriteInfor.front().Uv;
          // Runs before info is appended and moved from, so sprites.size() is the index info is
          // about to get.
          pieces.push_back(
              {u"", info.Size.x, info.Size.y, static_cast<int>(out.sprites.size()), link, false});
          out.sprites.push_back(std::move(info));
          i = close + 1;
          continue;
        }
      } else if (close != std::string_view::npos && link < 0 && StartsWith(tag, 0, "<a href=")) {
        // A link opens only when a closing tag follows; otherwise its tag shows as written. Links
        // don't nest: a second opening tag inside one is plain text.
        size_t end = s.find("</a>", close + 1);
        if (end != std::string_view::npos) {
          flush();
          link = static_cast<int>(out.hrefs.size());
          out.hrefs.push_back({Unquote(tag.substr(8, tag.size() - 9)), link, {}});
          if (showcolor) out.output += std::string("<color=") + kLinkColor + ">";
          i = close + 1;
          // At least one character must stand between the brackets, so "[]" stays. For "[shop]"
          // the link text starts one character later and skipAt marks the bracket at offset 5.
          if (delbrackets && end > i + 2 && s[i] == '[' && s[end - 1] == ']') {
            ++i;
            skipAt = end - 1;
          }
          continue;
        }
      } else if (link >= 0 && StartsWith(tag, 0, "</a>")) {
        flush();
        if (showcolor) out.output += "</color>";
        link = -1;
        i += 4;
        continue;
      } else if (close != std::string_view::npos && supportRichText && IsStyleTag(tag)) {
        flush();
        // The tag reaches the output but not pending, so it adds no width. With supportRichText
        // off it is handled as visible text and measured.
        out.output += tag;
        i = close + 1;
        continue;
      }
    }
    if (i == skipAt) {
      ++i;
      continue;
    }
    out.output += c;
    if (c == '\n') {
      flush();
      // link stays set across the break, so a link running over two lines gets a box on each.
      pieces.push_back({u"", 0, 0, -1, -1, true});
    } else {
      pending += c;
    }
    ++i;
  }
  flush();

  // Lines break only at "\n", as the UI text measures them.
  float size = static_cast<float>(fontSize);
  // Starting with one line gives empty text the height of a line and keeps lineWidths[0] valid
  // below.
  std::vector<float> lineWidths{0};
  for (const Piece& p : pieces) {
    if (p.newline)
      lineWidths.push_back(0);
    else
      lineWidths.back() += p.sprite >= 0 ? p.quadWidth : host::FontModel::Width(p.glyphs, size);
  }
  float lineHeight = host::FontModel::LineHeight(size) * lineSpacing;
  for (float w : lineWidths) out.width = std::max(out.width, w);
  // Only the number of lines counts; a sprite taller than its line adds no height.
  out.height = static_cast<float>(lineWidths.size()) * lineHeight;

  // Place the pieces in the rectangle as the alignment puts the lines.
  auto rt = GetRectTransform();
  host::Rect area = rt ? rt->GetRect() : host::Rect{};
  int anchor = static_cast<int>(alignment);
  // The alignment is read as rows of three: 5 gives column 2 and row 1, so hFactor is 1 (right)
  // and vFactor 0.5 (middle).
  int column = anchor % 3;
  int row = anchor / 3;
  float hFactor = static_cast<float>(column) / 2;
  float vFactor = static_cast<float>(row) / 2;
  // y grows upwards. With an area 100 high and text 40 high, a factor of 0.5 puts the top 30 below
  // the upper edge.
  float top = area.YMax() - (area.height - out.height) * vFactor;
  size_t line = 0;
  float x = area.XMin() + (area.width - lineWidths[0]) * hFactor;
  for (const Piece& p : pieces) {
    if (p.newline) {
      ++line;
      x = area.XMin() + (area.width - lineWidths[line]) * hFactor;
      continue;
    }
    float w = p.sprite >= 0 ? p.quadWidth : host::FontModel::Width(p.glyphs, size);
    float bottom = top - static_cast<float>(line + 1) * lineHeight;
    if (p.sprite >= 0) {
      auto& info = out.sprites[static_cast<size_t>(p.sprite)];
      // Corners run bottom left, top left, top right, bottom right. The sprite stands on the
      // bottom of its line.
      info.Pos = {{x, bottom, 0},
                  {x, bottom + p.quadHeight, 0},
                  {x + w, bottom + p.quadHeight, 0},
                  {x + w, bottom, 0}};
    }
    if (p.link >= 0 && w > 0) {
      auto& boxes = out.hrefs[static_cast<size_t>(p.link)].Boxes;
      // Pieces of one link on one line join into one box.
      if (!boxes.empty() && boxes.back().y == bottom && boxes.back().XMax() == x)
        boxes.back().width += w;
      else
        boxes.emplace_back(x, bottom, w, lineHeight);
    }
    x += w;
  }
  return out;
}

// Replaces the three results together, so output, links and sprites stem from the same parse.
void InlineText::Refresh() {
  Layout l = Parse();
  m_output = std::move(l.output);
  m_hrefs = std::move(l.hrefs);
  m_sprites = std::move(l.sprites);
}

void InlineText::ActiveText() {
  SetVerticesDirty();
}

void InlineText::SetVerticesDirty() {
  // Comes before the base call, so the stored results match the text by the time the notice goes
  // out.
  Refresh();
  host::Text::SetVerticesDirty();
}

// Parses the whole text on each call and leaves the stored results alone.
float InlineText::preferredWidth() const {
  return Parse().width;
}

float InlineText::preferredHeight() const {
  return Parse().height;
}

void InlineText::OnPointerClick(const host::PointerEventDataPtr& eventData) {
  if (!eventData) return;
  Refresh();
  auto rt = GetRectTransform();
  host::Vector2 local;
  if (!rt || !host::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                 rt, eventData->position, eventData->pressEventCamera, local))
    return;
  for (const HrefInfo& href : m_hrefs)
    for (const host::Rect& box : href.Boxes)
      if (box.Contains(local)) {
        // Copies: a listener may change the text, and with it the links.
        std::string name = href.Name;
        int id = href.Id;
        OnHrefClick.Invoke(name, id);
        // The loops must end here: a listener that changes the text replaces m_hrefs, which they
        // are still walking.
        return;
      }
}

void InlineText::SetOnHrefClick(const std::shared_ptr<HrefClickEvent>& e) {
  // Handing back its own event keeps the owners' registrations removable.
  if (e.get() == &OnHrefClick) return;
  OnHrefClick = e ? *e : HrefClickEvent{};
  // The stored ids belong to the listeners just replaced; kept, they could later remove someone
  // else's.
  m_owners.clear();
}

// An owner has one handler at a time, and adding again replaces it. The pointer serves only as a
// key and is not dereferenced.
void InlineText::AddHrefClick(const void* owner, Handler handler) {
  RemoveHrefClick(owner);
  if (auto id = OnHrefClick.AddListener(std::move(handler))) m_owners[owner] = id;
}

void InlineText::RemoveHrefClick(const void* owner) {
  auto it = m_owners.find(owner);
  if (it == m_owners.end()) return;
  OnHrefClick.RemoveListener(it->second);
  m_owners.erase(it);
}

void InlineText::DeclareFields(host::FieldBuilder<InlineText>& f) {
  f.Field("showcolor", &InlineText::showcolor).Field("delbrackets", &InlineText::delbrackets);
}
