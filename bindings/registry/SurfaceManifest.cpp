// One state registered as the client registers it, preloads opened, written out.
#include "bindings/registry/SurfaceManifest.h"

#include <sstream>

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/State.h"
#include "host/lua/Surface.h"

std::string ScriptSurfaceManifest() {
  host::lua::State state;
  state.SetLogSink([](host::lua::LogLevel, const std::string&) {});
  LuaBinder::Bind(state.Lua());
  DelegateFactory::Init();
  std::ostringstream out;
  host::lua::WriteSurface(state.Lua(), out);
  return out.str();
}
