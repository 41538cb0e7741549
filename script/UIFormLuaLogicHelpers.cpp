// The small script helpers of the window logic: objects, labels, colours, tweens and texts.
#include <fmt/format.h>

#include <cctype>

#include "core/runtime/ResourceComponent.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Text.h"
#include "script/LuaComponent.h"
#include "script/UIFormLuaLogic.h"
#include "util/PublicFunction.h"

namespace KVL {

using host::Object;
using HostQuarnFramework::Runtime::LuaComponent;

// Only a RectTransform is moved. The cast yields null for a plain Transform or a null pointer, and
// the call then does nothing.
void UIFormLuaLogic::SetPosition(const std::shared_ptr<host::Transform>& t, float x, float y) {
  if (auto rt = std::dynamic_pointer_cast<host::RectTransform>(t)) rt->SetAnchoredPosition({x, y});
}

// Reads the whole local position, changes y and writes it back, so x and z keep their values. As
// in SetPosition, anything but a RectTransform is left alone.
void UIFormLuaLogic::SetLocalPositionY(const std::shared_ptr<host::Transform>& t, float y) {
  auto rt = std::dynamic_pointer_cast<host::RectTransform>(t);
  if (!rt) return;
  host::Vector3 p = rt->GetLocalPosition();
  p.y = y;
  rt->SetLocalPosition(p);
}

void UIFormLuaLogic::DestoryObj(const GoPtr& obj) {
  if (!Object::IsNull(obj)) Object::Destroy(obj);
}

void UIFormLuaLogic::DestroyImmediate(const GoPtr& obj) {
  if (!Object::IsNull(obj)) Object::DestroyImmediate(obj);
}

void UIFormLuaLogic::SetLabel(const GoPtr& obj, const std::string& text) {
  if (Object::IsNull(obj)) return;
  if (auto t = obj->GetComponent<host::Text>()) t->text = text;
}

// Each pair of digits becomes one channel from 0 to 1, with alpha fixed at 1. "FF8000" gives red
// 255/255 = 1, green 128/255 (about 0.502) and blue 0.
host::Color UIFormLuaLogic::Color16toRGB(const std::string& text) {
  if (text.empty()) return host::Color::Black();
  bool ok = text.size() == 6;
  // The cast matters: isxdigit is undefined for a negative char, which a UTF-8 byte can be.
  // Checking each digit here also means that std::stoi below cannot throw.
  for (char c : text) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
  if (!ok) {
    host::Log::Warning("Color16toRGB: not a six-digit hexadecimal colour: " + text);
    return host::Color::Black();
  }
  auto channel = [&](int i) {
    return static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
  };
  return {channel(0), channel(2), channel(4), 1};
}

void UIFormLuaLogic::SetLabelGradientColor(const GoPtr& obj, const std::string& top,
                                           const std::string& bottom) {
  if (Object::IsNull(obj)) return;
  auto g = obj->GetComponent<host::GradientEffect>();
  // Both texts must be longer than two characters, or neither colour changes. This is only a rough
  // test: "FFF" passes it and then turns black with a warning in Color16toRGB.
  if (!g || top.size() <= 2 || bottom.size() <= 2) return;
  g->topColor = Color16toRGB(top);
  g->bottomColor = Color16toRGB(bottom);
}

// Returns null for a null object, so a caller must test the result before chaining settings, as
// SetTweenerDORotate does.
host::TweenPtr UIFormLuaLogic::DORotate(const GoPtr& obj, float x, float y, float z, float d) {
  if (Object::IsNull(obj)) return nullptr;
  return host::DORotate(obj->GetTransform(), {x, y, z}, d);
}

host::TweenPtr UIFormLuaLogic::DOMove(const GoPtr& obj, float x, float y, float z, float d) {
  if (Object::IsNull(obj)) return nullptr;
  return host::DOMove(obj->GetTransform(), {x, y, z}, d);
}

host::TweenPtr UIFormLuaLogic::DOScale(const GoPtr& obj, float x, float y, float z, float d) {
  if (Object::IsNull(obj)) return nullptr;
  return host::DOScale(obj->GetTransform(), host::Vector3(x, y, z), d);
}

host::TweenPtr UIFormLuaLogic::SetTweenerDORotate(const GoPtr& obj, float z, float d) {
  auto t = DORotate(obj, 0, 0, z, d);
  if (t) t->SetEase(host::Ease::OutBack);
  return t;
}

// The target's position is read once, when the tween is made, so a target that moves later is not
// followed.
host::TweenPtr UIFormLuaLogic::SetTweenerDOMove(const GoPtr& obj, const GoPtr& target, float d) {
  if (Object::IsNull(obj) || Object::IsNull(target)) return nullptr;
  auto t = host::DOMove(obj->GetTransform(), target->TransformPtr()->GetPosition(), d);
  t->SetUpdate(true).SetEase(host::Ease::OutQuint);
  return t;
}

host::TweenPtr UIFormLuaLogic::SetTweenerDOMove2(const GoPtr& obj, const GoPtr& target, float d) {
  if (Object::IsNull(obj) || Object::IsNull(target)) return nullptr;
  // Tweens may be registered under the transform or under the game object. Both keys are cleared
  // first, so that no earlier tween competes with the new move.
  host::TweenManager::Instance().Kill(obj->TransformPtr());
  host::TweenManager::Instance().Kill(obj.get());
  auto t = host::DOMove(obj->GetTransform(), target->TransformPtr()->GetPosition(), d);
  t->SetUpdate(true).SetEase(host::Ease::InOutSine);
  return t;
}

host::TweenPtr UIFormLuaLogic::SetTweenerDOScale(const GoPtr& obj, const GoPtr& target, float d) {
  if (Object::IsNull(obj) || Object::IsNull(target)) return nullptr;
  auto t = host::DOScale(obj->GetTransform(), target->TransformPtr()->GetLocalScale(), d);
  t->SetUpdate(true).SetEase(host::Ease::OutQuint);
  return t;
}

void UIFormLuaLogic::Log(const std::string& text) {
  host::Log::Info(text);
}

// Works from left to right without overlaps, and inserted text is not searched again. Replacing
// "aa" by "b" in "aaa" hits at 0, goes on at 2, finds nothing more and gives "ba".
std::string UIFormLuaLogic::Replace(const std::string& text, const std::string& a,
                                    const std::string& b) {
  // An empty pattern matches at every position without moving pos forward, so the loop below would
  // never end.
  if (a.empty()) return text;
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(a, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos).append(b);
    pos = hit + a.size();
  }
  return out.append(text, pos, std::string::npos);
}

// Each plain space becomes the two-byte UTF-8 form of the no-break space, so the result grows by
// one byte per space.
std::string UIFormLuaLogic::Replace00A0(const std::string& text) {
  return Replace(text, " ", Str00A0);
}

void UIFormLuaLogic::Alignment(const GoPtr& obj, int value) {
  // An inline-sprite text is a text too, so one lookup serves both.
  auto t = Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Text>();
  if (!t) {
    host::Log::Info("error");
    return;
  }
  // Clamping keeps the cast within the nine values 0 to 8: 12 becomes 8 and -3 becomes 0.
  t->alignment = static_cast<host::TextAnchor>(std::clamp(value, 0, 8));
}

// A value outside 0 to 2 is clamped to the nearer end, so 5 acts as 2. An object without a fitter
// is ignored.
void UIFormLuaLogic::HorizontalFit(const GoPtr& obj, int value) {
  if (Object::IsNull(obj)) return;
  if (auto f = obj->GetComponent<host::ContentSizeFitter>())
    f->horizontalFit = static_cast<host::ContentSizeFitter::FitMode>(std::clamp(value, 0, 2));
}

void UIFormLuaLogic::VerticalFit(const GoPtr& obj, int value) {
  if (Object::IsNull(obj)) return;
  if (auto f = obj->GetComponent<host::ContentSizeFitter>())
    f->verticalFit = static_cast<host::ContentSizeFitter::FitMode>(std::clamp(value, 0, 2));
}

// Splits a marked text at each '@' and returns the second part as a number, or 0. "[lyky@3@abc"
// gives the parts "[lyky", "3" and "abc", sends "3" and "abc" to the script and returns 3.
int UIFormLuaLogic::GetTextType(const std::string& text) {
  if (text.find("[lyky") == std::string::npos) return 0;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find('@', start);
    parts.push_back(text.substr(start, at == std::string::npos ? at : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (parts.size() < 2) return 0;
  int type = 0;
  try {
    size_t used = 0;
    type = std::stoi(parts[1], &used);
    // std::stoi stops at the first character that is not a digit, so "3x" would count as 3.
    // Comparing the used length turns it into 0, as the catch does for an empty or overflowing
    // number.
    if (used != parts[1].size()) type = 0;
  } catch (const std::exception&) {
    type = 0;
  }
  // Starts at 1 to leave out the text before the first '@'. The parts are sent even when the type
  // came out as 0.
  for (size_t i = 1; i < parts.size(); ++i)
    LuaComponent::CallMethod("Module_ChatProxy", "SetTextData", {parts[i]});
  return type;
}

std::shared_ptr<host::Transform> UIFormLuaLogic::GetComponentByLocalPath(const std::string& path1,
                                                                         const std::string& path2) {
  // The first path is resolved by the global object search, the second relative to the object
  // found there.
  auto go = host::GameObject::Find(path1);
  if (Object::IsNull(go)) return nullptr;
  return go->TransformPtr()->Find(path2);
}

void UIFormLuaLogic::UnloadUnusedAssets() {
  HostQuarnFramework::Runtime::ResourceComponent::RunUnloadUnusedAssets(true);
}

}  // namespace KVL
