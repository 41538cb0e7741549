// Script surface of the notice board.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace {

using Cb = ScriptDelegates::NoticeInfo_luacallback;

void GetNoticedes(NoticeInfo& self, Cb callback) {
  self.GetNoticedes(Wraps::ToFunction(callback));
}
// The sender is any script value; the board keeps it only for the length of the call.
void RequestNoticedesSuccess(NoticeInfo& self, host::lua::Any sender,
                             const QuarnFramework::Event::QuarnEventArgs& e) {
  self.RequestNoticedesSuccess(std::make_shared<host::lua::Any>(std::move(sender)), e);
}

}  // namespace

void NoticeInfoWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<NoticeInfo>("NoticeInfo")
      .Fn<&NoticeInfo::SetNoticedes>("SetNoticedes")
      .Fn<&RequestNoticedesSuccess>("RequestNoticedesSuccess")
      .Fn<&GetNoticedes>("GetNoticedes")
      .Fn<&NoticeInfo::SaveNoticeTime>("SaveNoticeTime")
      .Ctor(New<>)
      .Field<&NoticeInfo::noticedes>("noticedes")
      .Field<&NoticeInfo::isnew>("isnew")
      .Field<&NoticeInfo::time>("time")
      .StaticProperty<&NoticeInfo::GetInstance>("GetInstance")
      .DelegateCtor<Cb>("luacallback")
      .End();
}
