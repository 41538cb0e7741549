// Script surface of the axial hex coordinate, a value type: members that change it write back.
#include <span>

#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"

namespace cube_coord_wrap_local {
namespace {

using WorldMap::CubeCoord;
using Process = WorldMap::CubeCoord::process_t;

// Stops a nil callback before the walk starts, and returns the same reference so the check can sit
// inside the call. The number in the message leaves out the coordinate itself: radius is 1 and the
// callback 2.
const Process& Visitor(const Process& cb) {
  if (!cb) throw host::lua::ScriptError("argument #2 is nil");
  return cb;
}
// The walk's own bool is passed back unchanged, so a script sees the same result as a C++ caller.
bool Ring(const CubeCoord& self, int32_t radius, const Process& cb) {
  return self.Ring(radius, Visitor(cb));
}
bool Spiral(const CubeCoord& self, int32_t radius, const Process& cb) {
  return self.Spiral(radius, Visitor(cb));
}
// The results land in the array handed over; a script table was copied on the way in.
void WrapAround(const CubeCoord& self, int32_t radius, const host::lua::Array<CubeCoord>& around) {
  if (!around) throw host::lua::ScriptError("argument #2 is nil");
  // The span carries the array's real length, so the callee knows how many slots it has apart from
  // the radius.
  self.WrapAround(radius, std::span<CubeCoord>(around->data(), around->size()));
}
// Bound as a static call, so the coordinate is an ordinary first argument rather than self, which
// makes the list argument 2. The coordinate is a copy, and the caller's value does not change.
void Movement(CubeCoord coord, const host::lua::Array<CubeCoord>& list, int32_t N) {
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
// The cube components are methods in C++ and become properties without a setter; a script changes
// a coordinate through q and r, and x, y and z are asked for anew on each read.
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
}  // namespace cube_coord_wrap_local

void WorldMap_CubeCoordWrap::Register(host::lua::Registrar& r) {
  using namespace cube_coord_wrap_local;
  using namespace host::lua;
  // Movement needs the AsStatic mark because, as a free function taking a coordinate first, it has
  // the same shape as the member wrappers around it. DelegateCtor lets scripts build the callback
  // type that Ring and Spiral accept.
  r.Class<CubeCoord>("CubeCoord")
      .Fn<&CubeCoord::ToString>()
      .Fn<&CubeCoord::ToPoint>()
      .Fn<&CubeCoord::FromPoint>()
      .Fn<&CubeCoord::ToRect>()
      .Fn<&CubeCoord::FromRect>()
      .Fn<&CubeCoord::GridCount>()
      .Fn<&CubeCoord::Distance>()
      .Fn<&CubeCoord::Distance3D>()
      .Fn<&CubeCoord::Direction>()
      .Fn<&CubeCoord::Neighbor>()
      .Fn<&Movement, AsStatic>()
      .Fn<&Ring>()
      .Fn<&Spiral>()
      .Fn<&WrapAround>()
      .Ctor(New<>, New<host::Vector3>, New<int32_t, int32_t>)
      .Add<&Add>()
      .Sub<&Sub>()
      .Mul<&Mul>()
      .ToString<&CubeCoord::ToString>()
      .Field<&CubeCoord::q>()
      .Field<&CubeCoord::r>()
      .Property<&X>("x")
      .Property<&Z>("z")
      .Property<&Y>("y")
      .Const("Size", CubeCoord::Size)
      .DelegateCtor<Process>("process_t")
      .End();
}
