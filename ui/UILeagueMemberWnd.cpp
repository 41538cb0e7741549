// League form windows.
#include "ui/UILeagueMemberWnd.h"

#include <fmt/format.h>

#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "script/LuaBridge.h"

namespace {

// Keeps the dropdowns of the league pages by index and turns widget events into calls to Lua
// modules. initDrop or SetDropdown has to store a dropdown under index 1 before Choose can report
// its value. The input and slider listeners pass no text or number, just the name of the function
// to run.
const char* const kNoDropdown = "obj have not Dropdown   name = ";

// Logs the object's name when there is no dropdown, or an empty name for a null pointer, so
// callers just return on null.
std::shared_ptr<host::Dropdown> DropdownOf(const std::shared_ptr<host::GameObject>& obj) {
  auto dd = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!dd) host::Log::Error(kNoDropdown + (obj ? obj->GetName() : std::string()));
  return dd;
}

}  // namespace

void ForwardInputChanges(const std::shared_ptr<host::InputField>& input, const char* module) {
  if (host::Object::IsNull(input)) return;
  // The listener outlives this call, so it gets its own copy of the name instead of the raw
  // pointer.
  std::string m = module;
  input->onValueChanged.AddListener(
      [m](const std::string&) { LuaBridge::call(m, "UpdateInputField"); });
}

void UILeagueDropdowns::initDrop(const std::shared_ptr<host::GameObject>& obj, int index) {
  auto dd = DropdownOf(obj);
  if (!dd) return;
  // Empties the list first because SetDropdown only appends; filling again without this would
  // leave the old options in front.
  dd->ClearOptions();
  mDropdown[index] = dd;
}

void UILeagueDropdowns::SetDropdown(const std::shared_ptr<host::GameObject>& obj, int index,
                                    const std::string& str) {
  auto dd = DropdownOf(obj);
  if (!dd) return;
  dd->options.push_back({str, nullptr});
  mDropdown[index] = dd;
}

void UILeagueDropdowns::SetDropdownValue(const std::shared_ptr<host::GameObject>& obj, int value) {
  if (auto dd = DropdownOf(obj)) dd->SetValue(value);
}

std::shared_ptr<host::Dropdown> UILeagueDropdowns::DropdownAt(int index) const {
  // find leaves the map unchanged for an unknown index, where operator[] would insert a null
  // entry.
  auto it = mDropdown.find(index);
  return it == mDropdown.end() ? nullptr : it->second;
}

void UILeagueFoundStateWnd::InitInputFieldData(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.LeagueFoundStateWnd");
}

void UILeagueMainWnd::InitDonate(const std::shared_ptr<host::Slider>& slider) {
  if (host::Object::IsNull(slider)) return;
  slider->onValueChanged.AddListener(
      [](float) { LuaBridge::call("UI.LeagueMainWnd", "UpdateSlider"); });
}

void UILeagueMainWnd::InitInputFieldData(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.LeagueMainWnd");
}

UILeagueMemberWnd::UILeagueMemberWnd() {
  // The step name must match the one InitSecondRun passes to InvokeRepeating.
  RegisterStep("SecondRun1", [] { LuaBridge::call("UI.LeagueGroupingWnd", "SecondRun"); });
}

void UILeagueMemberWnd::Choose(const char* func) {
  auto dd = DropdownAt(1);
  if (host::Object::IsNull(dd)) {
    host::Log::Error(std::string("UILeagueMemberWnd: no dropdown under index 1 for ") + func);
    return;
  }
  int value = dd->GetValue();
  host::Log::Info(fmt::format("value{}", value));
  LuaBridge::call("UI.LeagueMemberWnd", func, value, 1);
}

void UILeagueMemberWnd::Choose1() {
  Choose("Dropdown");
}

void UILeagueMemberWnd::Choose2() {
  Choose("Dropdown_mark");
}

void UILeagueMemberWnd::Playflashing(const std::shared_ptr<host::GameObject>& obj, int) {
  if (host::Object::IsNull(obj)) return;
  auto image = obj->GetComponent<host::Image>();
  auto& tweens = host::TweenManager::Instance();
  // An earlier fade is paused first, or it would go on writing the alpha that is reset below.
  if (image) tweens.Pause(image.get());
  if (auto p = obj->ParentObject())
    if (auto gp = p->ParentObject()) tweens.Pause(gp->TransformPtr());
  if (!image) return;
  image->color = host::Color(1, 1, 1, 0);
  // Five passes of 0.4 s starting at alpha 0 run 0-1, 1-0, 0-1, 1-0, 0-1. The count must stay odd,
  // since an even one would leave the image transparent.
  host::DOFade(std::static_pointer_cast<host::Graphic>(image), 1, 0.4f)
      ->SetLoops(5, host::LoopType::Yoyo);
}

void UILeagueMemberWnd::InitInputFieldData1(const std::shared_ptr<host::InputField>& input) {
  ForwardInputChanges(input, "UI.LeagueGroupingWnd");
}

void UILeagueMemberWnd::InitSecondRun() {
  // The guard keeps a repeated call from adding a second timer.
  if (!IsInvoking("SecondRun1")) InvokeRepeating("SecondRun1", 0, 0.1f);
}
