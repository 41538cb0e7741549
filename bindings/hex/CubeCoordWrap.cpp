// Script surface of the axial hex coordinate, a value type: members that change it write back.
#include <span>

#include "bindings/core/WrapSupport.h"
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"

namespace {

using WorldMap::CubeCoord;
using Process = ScriptDelegates::WorldMap_CubeCoord_process_t;

CubeCoord::process_t Visitor(const Process& cb) {
  if (!cb) throw host::lua::ScriptError("argument #2 is nil");
  return [cb](CubeCoord c) { return cb(c); };
}
bool Ring(const CubeCoord& self, int32_t radius, Process cb) {
  return self.Ring(radius, Visitor(cb));
}
bool Spiral(const CubeCoord& self, int32_t radius, Process cb) {
  return self.Spiral(radius, Visitor(cb));
}
// The results land in the array handed over; a script table was copied on the way in.
void WrapAround(const CubeCoord& self, int32_t radius, host::lua::Array<CubeCoord> around) {
  if (!around) throw host::lua::ScriptError("argument #2 is nil");
  self.WrapAround(radius, std::span<CubeCoord>(around->data(), around->size()));
}
void Movement(CubeCoord coord, host::lua::Array<CubeCoord> list, int32_t N) {
  if (!list) throw host::lua::ScriptError("argument #2 is nil");
  CubeCoord::Movement(coord, list.Data().get(), N);
}
CubeCoord Add(const CubeCoord& a, CubeCoord b) {
  return a + b;
}
CubeCoord Sub(const CubeCoord& a, CubeCoord b) {
  return a - b;
}
// The multiplier's fraction is dropped toward zero (saturating), and the product wraps.
CubeCoord Mul(const CubeCoord& a, int32_t n) {
  return a * n;
}
int32_t X(const CubeCoord& c) {
  return c.x();
}
int32_t Y(const CubeCoord& c) {
  return c.y();
}
int32_t Z(const CubeCoord& c) {
  return c.z();
}

}  // namespace

void WorldMap_CubeCoordWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<CubeCoord>("CubeCoord")
      .Fn<&CubeCoord::ToString>("ToString")
      .Fn<&CubeCoord::ToPoint>("ToPoint")
      .Fn<&CubeCoord::FromPoint>("FromPoint")
      .Fn<&CubeCoord::ToRect>("ToRect")
      .Fn<&CubeCoord::FromRect>("FromRect")
      .Fn<&CubeCoord::GridCount>("GridCount")
      .Fn<&CubeCoord::Distance>("Distance")
      .Fn<&CubeCoord::Distance3D>("Distance3D")
      .Fn<&CubeCoord::Direction>("Direction")
      .Fn<&CubeCoord::Neighbor>("Neighbor")
      .Fn<&Movement, AsStatic>("Movement")
      .Fn<&Ring>("Ring")
      .Fn<&Spiral>("Spiral")
      .Fn<&WrapAround>("WrapAround")
      .Ctor(New<>, New<host::Vector3>, New<int32_t, int32_t>)
      .Add<&Add>()
      .Sub<&Sub>()
      .Mul<&Mul>()
      .ToString<&CubeCoord::ToString>()
      .Field<&CubeCoord::q>("q")
      .Field<&CubeCoord::r>("r")
      .Property<&X>("x")
      .Property<&Z>("z")
      .Property<&Y>("y")
      .Const("Size", CubeCoord::Size)
      .DelegateCtor<Process>("process_t")
      .End();
}
