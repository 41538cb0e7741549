// A UI text with inline sprites and clickable links, and the sprite sheets it draws from.
//
// Markup inside the text:
//   <sprite=ID#TAG>     the group TAG of sheet ID, shown as "<quad size=S width=W />"
//   <a href=NAME>...</a> a link; a click on its text raises OnHrefClick(NAME, index of the link)
// Markup that does not parse, or names an unknown sprite, is shown as written.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/HrefLabel.h"
#include "content/SpriteAsset.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "host/ui/UiEvent.h"

// Holds one sprite sheet for the inline texts below the same manager.
class SpriteGraphic : public host::MaskableGraphic {
  HOST_CLASS(SpriteGraphic, host::MaskableGraphic, "SpriteGraphic")

 public:
  std::shared_ptr<SpriteAsset> m_spriteAsset;
  static void DeclareFields(host::FieldBuilder<SpriteGraphic>&) {}
};

// Indexes the sheets of its SpriteGraphic children for the inline texts below it.
class InlineManager : public host::Behaviour {
  HOST_CLASS(InlineManager, host::Behaviour, "InlineManager")

 public:
  // The group `tag` of sheet `id`: the first sheet of an id and, in it, the first group of a tag
  // that holds a sprite; null when there is none.
  const SpriteInforGroup* FindGroup(int id, const std::string& tag) const;
  const SpriteAsset* FindSheet(int id) const;
  static void DeclareFields(host::FieldBuilder<InlineManager>&) {}
};

class InlineText : public host::Text, public IHrefLabel, public host::IPointerClickHandler {
  HOST_CLASS(InlineText, host::Text, "InlineText")

 public:
  class HrefClickEvent : public host::UiEvent<const std::string&, int> {};

  struct HrefInfo {
    std::string Name;
    int Id = 0;
    // Where the link's text lies, one box per line, in the text's local coordinates.
    std::vector<host::Rect> Boxes;
  };

  bool showcolor = false;    // links shown in the link colour
  bool delbrackets = false;  // a link written "[name]" shows as "name"
  HrefClickEvent OnHrefClick;

  static constexpr const char* kLinkColor = "#00A2FF";

  // Reads the markup again and raises the vertices-dirty notice.
  void ActiveText();
  void SetVerticesDirty();
  void OnPointerClick(const host::PointerEventDataPtr& eventData) override;
  // Widest line and the height of the lines of the shown text, sprites at their quad sizes.
  float preferredWidth() const;
  float preferredHeight() const;
  // Takes over another event's listeners; nil (null) leaves none.
  void SetOnHrefClick(const std::shared_ptr<HrefClickEvent>& e);

  // What the last reading of the markup gave.
  const std::string& GetOutputText() const { return m_output; }
  const std::vector<HrefInfo>& GetHrefs() const { return m_hrefs; }
  const std::vector<SpriteTagInfo>& GetSpriteTags() const { return m_sprites; }

  void AddHrefClick(const void* owner, Handler handler) override;
  void RemoveHrefClick(const void* owner) override;

  static void DeclareFields(host::FieldBuilder<InlineText>& f);

 private:
  struct Layout;
  Layout Parse() const;
  void Refresh();

  std::string m_output;
  std::vector<HrefInfo> m_hrefs;
  std::vector<SpriteTagInfo> m_sprites;
  std::map<const void*, host::UiEventBase::ListenerId> m_owners;
};
