// Script surface of the analytics bridge.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

// Binds every entry straight to a native member, with no adapter in between; scripts may use the
// shared Instance or construct a separate object, and account can be both read and written.
void MonitorProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<MonitorProxy>("MonitorProxy")
      .Fn<&MonitorProxy::setGameAccount>()
      .Fn<&MonitorProxy::SetGameData>()
      .Fn<&MonitorProxy::LoginMonitor>()
      .Fn<&MonitorProxy::RegisterMonitor>()
      .Fn<&MonitorProxy::PayOrderMonitor>()
      .Fn<&MonitorProxy::PaySuccessMonitor>()
      .Fn<&MonitorProxy::GameEvent>()
      .Ctor(New<>)
      .StaticProperty<&MonitorProxy::Instance>()
      .Field<&MonitorProxy::account>()
      .End();
}
