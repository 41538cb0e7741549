// Script surface of the analytics bridge.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

void MonitorProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<MonitorProxy>("MonitorProxy")
      .Fn<&MonitorProxy::setGameAccount>("setGameAccount")
      .Fn<&MonitorProxy::SetGameData>("SetGameData")
      .Fn<&MonitorProxy::LoginMonitor>("LoginMonitor")
      .Fn<&MonitorProxy::RegisterMonitor>("RegisterMonitor")
      .Fn<&MonitorProxy::PayOrderMonitor>("PayOrderMonitor")
      .Fn<&MonitorProxy::PaySuccessMonitor>("PaySuccessMonitor")
      .Fn<&MonitorProxy::GameEvent>("GameEvent")
      .Ctor(New<>)
      .StaticProperty<&MonitorProxy::Instance>("Instance")
      .Field<&MonitorProxy::account>("account")
      .End();
}
