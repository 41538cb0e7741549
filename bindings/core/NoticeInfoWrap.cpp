// Script surface of the notice board.
#include <utility>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace notice_info_wrap_local {
namespace {

using NoticeCb = NoticeInfo::luacallback;

void GetNoticedes(NoticeInfo& self, NoticeCb callback) {
  self.GetNoticedes(std::move(callback));
}
// The sender is any script value; the board keeps it only for the length of the call.
void RequestNoticedesSuccess(NoticeInfo& self, host::lua::Any sender,
                             const QuarnFramework::Event::QuarnEventArgs& e) {
  self.RequestNoticedesSuccess(std::make_shared<host::lua::Any>(std::move(sender)), e);
}

}  // namespace
}  // namespace notice_info_wrap_local

void NoticeInfoWrap::Register(host::lua::Registrar& r) {
  using namespace notice_info_wrap_local;
  using namespace host::lua;
  r.Class<NoticeInfo>("NoticeInfo")
      .Fn<&NoticeInfo::SetNoticedes>()
      .Fn<&RequestNoticedesSuccess>()
      .Fn<&GetNoticedes>()
      .Fn<&NoticeInfo::SaveNoticeTime>()
      .Ctor(New<>)
      .Field<&NoticeInfo::noticedes>()
      .Field<&NoticeInfo::isnew>()
      .Field<&NoticeInfo::time>()
      .StaticProperty<&NoticeInfo::GetInstance>()
      .DelegateCtor<NoticeCb>("luacallback")
      .End();
}
