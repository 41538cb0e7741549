// Script surfaces of the report list and report windows, the clip set of a battle unit, the UI
// frame player and the counting label.
#include <stdexcept>

#include "battle/UIReportWnd.h"
#include "battle/anim/HostUIImageAnimation.h"
#include "battle/anim/LabelEff.h"
#include "battle/anim/SpriteSequence.h"
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "bindings/core/WrapSupport.h"
#include "host/lua/ClassBuilder.h"
#include "host/object/RectTransform.h"
#include "host/ui/InputField.h"

namespace {

using ScriptDelegates::EngineAction;

// The report window lays out the rectangle node of the scene object it is given.
void DoLong(UIReportWnd& w, int32_t longe, const std::shared_ptr<host::GameObject>& obj2) {
  // A null object goes on as a null rectangle, so GetComponent is not called through an empty
  // pointer.
  w.DoLong(longe, obj2 ? obj2->GetComponent<host::RectTransform>() : nullptr);
}

// The script's delegate is turned into the plain callable that the clip set stores and calls.
void Play3(SpriteSequence& s, const std::string& actname, bool loop, const EngineAction& callback) {
  s.Play(actname, loop, Wraps::ToFunction(callback));
}
// Without a callback argument the clip set gets an empty callable, the same type that Play3 fills.
void Play2(SpriteSequence& s, const std::string& actname, bool loop) {
  s.Play(actname, loop, {});
}

// The clip set keeps its end callback as a plain callable; the script event lives inside it, so
// additions and removals made through the event token compose with a callback set by C++.
struct ClipEvent {
  // Whatever callable mCallBack held when the first script handler was added; empty if there was
  // none. It runs before the script handlers.
  std::function<void()> prior;
  // The combined script delegate, grown with + and shrunk with - by ClipEventSet.
  EngineAction handlers;
  void operator()() const {
    // Both parts are tested because either can be empty, and calling an empty std::function
    // throws.
    if (prior) prior();
    if (handlers) handlers();
  }
};

// Reading the variable does not hand out the current callback. It yields a token that carries the
// event's type; the script adds or removes a handler on that token and assigns the result back,
// which lands in ClipEventSet.
int ClipEventGet(lua_State* L) {
  return host::lua::VarHandle(L, [L] {
    host::lua::VarSelf<::SpriteSequence>(L);
    host::lua::PushEventToken(L, host::lua::TypeOf<EngineAction>());
    return 1;
  });
}

// Takes the token back from the script and applies its pending operation to mCallBack. A handler
// is thus added or removed, and the callback as a whole is not replaced from a script.
int ClipEventSet(lua_State* L) {
  using namespace host::lua;
  return VarHandle(L, [L] {
    ::SpriteSequence* self = VarSelf<::SpriteSequence>(L);
    // The descriptor supplies the class path and member name for the error text below.
    const MemberDesc& d = DescOf(L);
    // The value is looked at as a token once ToBox has found a box there; a plain function or nil
    // gives null and ends in the error.
    TokenBox* t = ToBox(L, 2) ? EventTokenAt(L, 2) : nullptr;
    // The delegate type must match too, or the token of some other event could be merged into this
    // one.
    if (!t || t->h.type != &TypeOf<EngineAction>())
      throw ScriptError(text::EventAssign(d.path, d.name), true);
    // Null when mCallBack is empty or holds a callable of another type, which is how a callback
    // set by C++ is told from one that already carries script handlers.
    ClipEvent* held = self->mCallBack.target<ClipEvent>();
    if (t->op == TokenOp::Add) {
      // Wrapping happens once. With a C++ callback f in place, adding h gives {f, h}, and adding k
      // then gives {f, h + k}, so f still runs a single time per call. Building a new value also
      // leaves the old one whole until the assignment.
      ClipEvent next = held ? *held : ClipEvent{self->mCallBack, {}};
      next.handlers = next.handlers + EngineAction(t->list);
      self->mCallBack = std::move(next);
    } else if (t->op == TokenOp::Remove && held) {
      // Removal when no ClipEvent is held changes nothing, so a callback set by C++ cannot be
      // dropped this way.
      ClipEvent next = *held;
      next.handlers = next.handlers - EngineAction(t->list);
      // Once the last handler goes, the wrapper stays if it still has a C++ callback to run.
      // Otherwise mCallBack becomes empty again, so a test for a set callback gives false.
      if (next.handlers || next.prior) {
        self->mCallBack = std::move(next);
      } else {
        self->mCallBack = nullptr;
      }
    }
    return 0;
  });
}

using ListWnd = ::UIReportListWnd;
// Scripts send the status as a number, which is cast to the window's enum; it has to be the value
// of one of its members.
void SetLoadingTipStatus(ListWnd& w, int32_t type) {
  w.SetLoadingTipStatus(static_cast<ListWnd::LoadingTipStatus>(type));
}
void UpdateLoadingTip(ListWnd& w, const RecycleList::ItemPtr& item) {
  // A null pointer and an item the host reports as null both arrive at the window as a null
  // object.
  w.UpdateLoadingTip(item && !host::Object::IsNull(item) ? item->GetGameObject() : nullptr);
}
// Scripts hand over the engine's field; the window listens through its adapter.
void InitInputFieldData(ListWnd& w, const std::shared_ptr<host::InputField>& field) {
  // A null field is not adapted, and an adapter that comes back null raises the same error, so the
  // dereference below has a target.
  auto adapted = host::Object::IsNull(field) ? nullptr : ListWnd::AdaptInputField(field);
  if (!adapted) throw std::invalid_argument("UIReportListWnd.InitInputFieldData: field is nil");
  w.InitInputFieldData(*adapted);
}
// The engine's list the window serves; setting it attaches the window as its provider.
RecycleList::ViewPtr GetLoopListView(const ListWnd& w) {
  return w.AttachedListView();
}
void SetLoopListView(ListWnd& w, const RecycleList::ViewPtr& view) {
  w.AttachListView(view);
}

}  // namespace

namespace BattleWraps {

void UIReportListWnd(host::lua::Registrar& r) {
  r.Class<ListWnd>("UIReportListWnd")
      .Fn<&SetLoadingTipStatus>()
      .Fn<&UpdateLoadingTip>()
      .Fn<&ListWnd::InitData>()
      .Fn<&ListWnd::Choose>()
      .Fn<&ListWnd::SetDropdown>()
      .Fn<&InitInputFieldData>()
      .Property<&GetLoopListView, &SetLoopListView>("mLoopListView")
      .Field<&ListWnd::maxnum>()
      .Field<&ListWnd::ModuleName>()
      .Field<&ListWnd::IsOnDraging>()
      .Field<&ListWnd::IsOnEndDrag>()
      .End();
}

void UIReportWnd(host::lua::Registrar& r) {
  using W = ::UIReportWnd;
  r.Class<W>("UIReportWnd")
      .Fn<&W::InitData>()
      .Fn<&DoLong>()
      .Fn<&W::GetTlement>()
      .Fn<&W::GetExtraDate>()
      .Fn<&W::Getmonster>()
      .Fn<&W::GetHeroId>()
      .Fn<&W::Getmonsterposid>()
      .Fn<&W::SetResultUIData>()
      .Fn<&W::SetAddarmAndrace>()
      .Fn<&W::ShowReportGroundinfo>()
      .Field<&W::mBattleAllReportData>()
      .End();
}

// The builder is held in a variable because mCallBack needs its own accessors, which are attached
// to the class record after End returns it.
void SpriteSequence(host::lua::Registrar& r) {
  using namespace host::lua;
  using S = ::SpriteSequence;
  auto b = r.Class<S>("SpriteSequence");
  // Play has two forms under one name: with a callback argument it reaches Play3, without one
  // Play2.
  b.Fn<&S::DoUpdate>()
      .Fn<&S::InitData>()
      .Fn("Play", Form<&Play3>, Form<&Play2>)
      .Fn<&S::PlayEnd>()
      .Fn<&S::Getduration>()
      .Field<&S::Attack01>()
      .Field<&S::Attack01rate>()
      .Field<&S::Attack02>()
      .Field<&S::Attack02rate>()
      .Field<&S::Attack03>()
      .Field<&S::Attack03rate>()
      .Field<&S::Attack04>()
      .Field<&S::Attack04rate>()
      .Field<&S::Attack05>()
      .Field<&S::Attack05rate>()
      .Field<&S::Attack06>()
      .Field<&S::Attack06rate>()
      .Field<&S::Attack07>()
      .Field<&S::Attack07rate>()
      .Field<&S::Attack08>()
      .Field<&S::Attack08rate>()
      .Field<&S::Die>()
      .Field<&S::Dierate>()
      .Field<&S::Die2>()
      .Field<&S::Die2move>()
      .Field<&S::Die2rate>()
      .Field<&S::Hit>()
      .Field<&S::Hitrate>()
      .Field<&S::Idle>()
      .Field<&S::Idlerate>()
      .Field<&S::SpeIdle>()
      .Field<&S::SpeIdlerate>()
      .Field<&S::Run>()
      .Field<&S::Runrate>()
      .Field<&S::Run2>()
      .Field<&S::Run2rate>()
      .Field<&S::T_ActName>()
      .Field<&S::T_ActLoop>()
      .Field<&S::Do>()
      .Field<&S::LastActname>();
  host::lua::ClassRecord& rec = b.End();
  // Registered with raw Lua functions in place of a Field, since assignment has to go through the
  // token check and merge in ClipEventSet.
  r.SetVariable(rec, "mCallBack", &ClipEventGet, &ClipEventSet,
                r.Desc("SpriteSequence", "mCallBack"), false);
  // Set past the builder, so the manifest learns of it here, as the last variable.
  SurfaceEntry e{SurfaceEntry::Kind::Variable, rec.path, "mCallBack"};
  // The same delegate type that the getter puts in its token and the setter demands.
  e.type = &TypeOf<EngineAction>();
  r.Note(std::move(e));
}

void HostUIImageAnimation(host::lua::Registrar& r) {
  using A = ::HostUIImageAnimation;
  r.Class<A>("HostUIImageAnimation")
      .Fn<&A::Play>()
      .Fn<&A::PlayReverse>()
      .Fn<&A::restart>()
      .Fn<&A::Pause>()
      .Fn<&A::Resume>()
      .Fn<&A::Stop>()
      .Fn<&A::Rewind>()
      .Field<&A::FPS>()
      .Field<&A::SpriteFrames>()
      .Field<&A::SpriteFrames1>()
      .Field<&A::IsPlaying>()
      .Field<&A::Foward>()
      .Field<&A::AutoPlay>()
      .Field<&A::PingPong>()
      .Field<&A::Loop>()
      .Field<&A::IsSetNativeSize>()
      .Field<&A::InterspersedNum>()
      .Property<&A::FrameCount>()
      .End();
}

// The label's text is reached through its getter and setter, so a script assignment runs SetText
// and does not write a field directly.
void LabelEff(host::lua::Registrar& r) {
  r.Class<::LabelEff>("LabelEff")
      .Property<&::LabelEff::GetText, &::LabelEff::SetText>("text")
      .End();
}

}  // namespace BattleWraps
