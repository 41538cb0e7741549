// The base types every state starts with: class lookup, root object, engine object, vectors.
#include <cstdio>
#include <string>

#include "host/lua/Bridge.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"
#include "host/lua/Routines.h"
#include "host/lua/State.h"
#include "host/lua/Values.h"

namespace host::lua {

namespace {

using host::Bounds;
using host::Color;
using host::Quaternion;
using host::Vector2;
using host::Vector3;
using host::Vector4;

// Member lookup of one class, in Lua so that the JIT compiles it into the caller's trace: own
// functions first, then caches of inherited functions and of getters, then the walk up the base
// chain (whose links the registrar sets as classes are declared, in any order). Static members
// live on the class table's own metatable.
constexpr const char kClassLookup[] = R"lua(
local rawget, rawset, error, tostring, pairs = rawget, rawset, error, tostring, pairs
local dirty = {}
local function reset()
  for t in pairs(dirty) do
    for k in pairs(t) do t[k] = nil end
  end
  dirty = {}
end
local function make(info)
  local cls, path = info.cls, info.path
  local inh, gc, sc, sinh, sgc, ssc = {}, {}, {}, {}, {}, {}
  local function missing(k, level)
    error("no member '" .. tostring(k) .. "' in " .. path, level + 1)
  end
  local function slowindex(self, k)
    local g = rawget(info.get, k)
    if g ~= nil then gc[k] = g; dirty[gc] = true; return g(self) end
    local c = info.base
    while c ~= nil do
      local v = rawget(c.cls, k)
      if v ~= nil then inh[k] = v; dirty[inh] = true; return v end
      g = rawget(c.get, k)
      if g ~= nil then gc[k] = g; dirty[gc] = true; return g(self) end
      c = c.base
    end
    missing(k, 3)
  end
  local function index(self, k)
    local v = rawget(cls, k)
    if v ~= nil then return v end
    v = rawget(inh, k)
    if v ~= nil then return v end
    local g = rawget(gc, k)
    if g ~= nil then return g(self) end
    local r = slowindex(self, k)
    return r
  end
  local function newindex(self, k, v)
    local s = rawget(sc, k)
    if s ~= nil then return s(self, v) end
    local c = info
    while c ~= nil do
      s = rawget(c.set, k)
      if s ~= nil then sc[k] = s; dirty[sc] = true; return s(self, v) end
      if rawget(c.get, k) ~= nil then
        error("property '" .. tostring(k) .. "' of " .. path .. " is read-only", 2)
      end
      c = c.base
    end
    missing(k, 2)
  end
  local function sindex(t, k)
    local g = rawget(sgc, k)
    if g ~= nil then return g() end
    local v = rawget(sinh, k)
    if v ~= nil then return v end
    local c = info
    while c ~= nil do
      g = rawget(c.sget, k)
      if g ~= nil then sgc[k] = g; dirty[sgc] = true; return g() end
      -- A class's constructor is its own: a class that has none never builds its base.
      if c ~= info and k ~= "New" then
        v = rawget(c.cls, k)
        if v ~= nil then sinh[k] = v; dirty[sinh] = true; return v end
      end
      c = c.base
    end
    return nil
  end
  local function snewindex(t, k, v)
    local s = rawget(ssc, k)
    if s ~= nil then return s(t, v) end
    local c = info
    while c ~= nil do
      s = rawget(c.sset, k)
      if s ~= nil then ssc[k] = s; dirty[ssc] = true; return s(t, v) end
      if rawget(c.sget, k) ~= nil then
        error("property '" .. tostring(k) .. "' of " .. path .. " is read-only", 2)
      end
      c = c.base
    end
    rawset(t, k, v)
  end
  return index, newindex, sindex, snewindex
end
return make, reset
)lua";

// `%g` keeps six significant digits and drops trailing zeros: 1.5 prints as `1.5`, 0.1f as `0.1`
// and 1000000 as `1e+06`. The text is for reading and may not convert back to the same float.
std::string Num(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

// These templates give each operator a function whose address can be passed to the class builder
// as a template argument.
template <class V>
V AddV(const V& a, const V& b) {
  return a + b;
}
template <class V>
V SubV(const V& a, const V& b) {
  return a - b;
}
template <class V>
V ScaleV(const V& a, float s) {
  return a * s;
}
template <class V>
bool EqV(const V& a, const V& b) {
  return a == b;
}

std::string Text(const Vector2& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ")";
}
std::string Text(const Vector3& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}
std::string Text(const Vector4& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + ")";
}
std::string Text(const Color& v) {
  return "(" + Num(v.r) + ", " + Num(v.g) + ", " + Num(v.b) + ", " + Num(v.a) + ")";
}
std::string Text(const Quaternion& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + ")";
}
std::string Text(const Bounds& b) {
  return "center " + Text(b.center) + ", extents " + Text(b.extents);
}

// `Text` is overloaded, so its bare address would be ambiguous as a template argument; `TextOf<V>`
// names exactly one function.
template <class V>
std::string TextOf(const V& v) {
  return Text(v);
}

// The size is not exposed as a field: reads and writes go through Bounds' own methods, and the
// setter takes the bounds by reference so that it changes the caller's value.
Vector3 BoundsSize(const Bounds& b) {
  return b.Size();
}
void SetBoundsSize(Bounds& b, Vector3 s) {
  b.SetSize(s);
}

// Returns the builder it was given so that the chain can go on after the operators. Rotations and
// bounds are registered without it and get equality but none of these three operators.
template <class V>
ClassBuilder<V>& Arith(ClassBuilder<V>& c) {
  return c.template Add<&AddV<V>>().template Sub<&SubV<V>>().template Mul<&ScaleV<V>>();
}

// Each name joined to the module path must equal the name its C++ type carries, or DeclareClass
// throws.
void RegisterVectors(Registrar& r) {
  r.BeginModule("");
  {
    auto c = r.Class<Vector2>("vec2");
    Arith(c.Ctor(New<float, float>))
        .Eq<&EqV<Vector2>>()
        .ToString<&TextOf<Vector2>>()
        .Field<&Vector2::x>("x")
        .Field<&Vector2::y>("y")
        .End();
  }
  {
    auto c = r.Class<Vector3>("vec3");
    Arith(c.Ctor(New<float, float, float>))
        .Eq<&EqV<Vector3>>()
        .ToString<&TextOf<Vector3>>()
        .Field<&Vector3::x>("x")
        .Field<&Vector3::y>("y")
        .Field<&Vector3::z>("z")
        .End();
  }
  {
    auto c = r.Class<Vector4>("vec4");
    Arith(c.Ctor(New<float, float, float, float>))
        .Eq<&EqV<Vector4>>()
        .ToString<&TextOf<Vector4>>()
        .Field<&Vector4::x>("x")
        .Field<&Vector4::y>("y")
        .Field<&Vector4::z>("z")
        .Field<&Vector4::w>("w")
        .End();
  }
  {
    auto c = r.Class<Color>("colour");
    Arith(c.Ctor(New<float, float, float, float>))
        .Eq<&EqV<Color>>()
        .ToString<&TextOf<Color>>()
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a")
        .End();
  }
  r.Class<Quaternion>("rotation")
      .Ctor(New<float, float, float, float>)
      .Eq<&EqV<Quaternion>>()
      .ToString<&TextOf<Quaternion>>()
      .Field<&Quaternion::x>("x")
      .Field<&Quaternion::y>("y")
      .Field<&Quaternion::z>("z")
      .Field<&Quaternion::w>("w")
      .End();
  r.Class<Bounds>("bounds")
      .Ctor(New<Vector3, Vector3>)
      .Eq<&EqV<Bounds>>()
      .ToString<&TextOf<Bounds>>()
      .Field<&Bounds::center>("center")
      .Field<&Bounds::extents>("extents")
      .Property<&BoundsSize, &SetBoundsSize>("size")
      .End();
  r.EndModule();
}

}  // namespace

// Prepares a new state for registrations, in an order that matters. DeclareClass needs the shared
// equality closure and the two functions from the lookup chunk, so those are stored before the
// first class is declared. Errors leave as C++ exceptions or as Lua errors from the calls made
// here, so the caller must run it under protection, as the State constructor does through
// RunProtected.
void InstallRuntimeTypes(lua_State* L) {
  StateData& sd = StateData::Of(L);
  // One closure is kept in the registry and put into the metatable of each engine class, so that
  // two objects of different classes can still be compared.
  lua_pushcfunction(L, &EngineEquals);
  sd.engineEq = luaL_ref(L, LUA_REGISTRYINDEX);
  // The length leaves out the literal's closing NUL. In the chunk, error levels count frames: for
  // a missing member `missing` is 1, `slowindex` 2, `index` 3, and level 4 blames the script line
  // that read it. That is why `index` stores the result of `slowindex` before returning it: a tail
  // call would drop a frame and shift the blame.
  if (luaL_loadbuffer(L, kClassLookup, sizeof(kClassLookup) - 1, "=class lookup") != 0)
    throw LuaError(lua_tostring(L, -1));
  // Suppose a getter `name` sits on a base. The first read through a derived object misses the
  // class table and both caches, walks up and stores the getter; the second read finds it in the
  // getter cache. A missing name raises an error on an instance but gives nil on a class table,
  // where assigning an unknown name simply adds it. `New` is not inherited.
  lua_call(L, 0, 2);
  // The chunk returns `make, reset`, so `reset` is on top and must be stored first. It empties the
  // cache tables in place, because the lookup closures hold on to those same tables.
  sd.resetCaches = luaL_ref(L, LUA_REGISTRYINDEX);
  sd.makeClass = luaL_ref(L, LUA_REGISTRYINDEX);

  InstallValueMetatables(L);
  InstallDelegateMetatables(L);

  // Made without `report`, so registering the base types leaves the state's report alone.
  Registrar r(L);
  r.BeginModule("HostLua");
  r.Class<RootObject>("Object").End();
  r.EndModule();
  r.BeginModule("HostEngine");
  r.Class<host::Object>("Object")
      .Fn<&host::Object::GetInstanceID>("GetInstanceID")
      .Property<&host::Object::GetName, &host::Object::SetName>("name")
      .End();
  r.EndModule();
  RegisterVectors(r);
  // Reopens the `HostEngine` table created above and adds the routine classes to it.
  RegisterRoutineTypes(r);
}

}  // namespace host::lua
