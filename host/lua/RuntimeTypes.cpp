// The base types every state starts with: class lookup, root object, engine object, vectors.
#include <cstdio>
#include <string>

#include "host/lua/Bridge.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"
#include "host/lua/Values.h"

namespace host::lua {

namespace {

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
      if c ~= info then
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

std::string Num(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

Vec2 AddV(const Vec2& a, const Vec2& b) {
  return {a.x + b.x, a.y + b.y};
}
Vec2 SubV(const Vec2& a, const Vec2& b) {
  return {a.x - b.x, a.y - b.y};
}
Vec2 ScaleV(const Vec2& a, float s) {
  return {a.x * s, a.y * s};
}
Vec3 AddV(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 SubV(const Vec3& a, const Vec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 ScaleV(const Vec3& a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
Vec4 AddV(const Vec4& a, const Vec4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
Vec4 SubV(const Vec4& a, const Vec4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
Vec4 ScaleV(const Vec4& a, float s) {
  return {a.x * s, a.y * s, a.z * s, a.w * s};
}
Colour AddV(const Colour& a, const Colour& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Colour SubV(const Colour& a, const Colour& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Colour ScaleV(const Colour& a, float s) {
  return {a.r * s, a.g * s, a.b * s, a.a * s};
}

template <class V>
bool EqV(const V& a, const V& b) {
  return a == b;
}

std::string Text(const Vec2& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ")";
}
std::string Text(const Vec3& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}
std::string Text(const Vec4& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + ")";
}
std::string Text(const Colour& v) {
  return "(" + Num(v.r) + ", " + Num(v.g) + ", " + Num(v.b) + ", " + Num(v.a) + ")";
}
std::string Text(const Rotation& v) {
  return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ", " + Num(v.w) + ")";
}
std::string Text(const Bounds& b) {
  return "center " + Text(b.center) + ", size " + Text(b.size);
}

template <class V>
std::string TextOf(const V& v) {
  return Text(v);
}

template <class V>
void Arith(ClassBuilder<V>& c) {
  c.template Add<static_cast<V (*)(const V&, const V&)>(&AddV)>()
      .template Sub<static_cast<V (*)(const V&, const V&)>(&SubV)>()
      .template Mul<static_cast<V (*)(const V&, float)>(&ScaleV)>();
}

void RegisterVectors(Registrar& r) {
  r.BeginModule("");
  {
    auto c = r.Class<Vec2>("vec2");
    c.Ctor(New<float, float>);
    Arith(c);
    c.Eq<&EqV<Vec2>>().ToString<&TextOf<Vec2>>().Field<&Vec2::x>("x").Field<&Vec2::y>("y").End();
  }
  {
    auto c = r.Class<Vec3>("vec3");
    c.Ctor(New<float, float, float>);
    Arith(c);
    c.Eq<&EqV<Vec3>>()
        .ToString<&TextOf<Vec3>>()
        .Field<&Vec3::x>("x")
        .Field<&Vec3::y>("y")
        .Field<&Vec3::z>("z")
        .End();
  }
  {
    auto c = r.Class<Vec4>("vec4");
    c.Ctor(New<float, float, float, float>);
    Arith(c);
    c.Eq<&EqV<Vec4>>()
        .ToString<&TextOf<Vec4>>()
        .Field<&Vec4::x>("x")
        .Field<&Vec4::y>("y")
        .Field<&Vec4::z>("z")
        .Field<&Vec4::w>("w")
        .End();
  }
  {
    auto c = r.Class<Colour>("colour");
    c.Ctor(New<float, float, float, float>);
    Arith(c);
    c.Eq<&EqV<Colour>>()
        .ToString<&TextOf<Colour>>()
        .Field<&Colour::r>("r")
        .Field<&Colour::g>("g")
        .Field<&Colour::b>("b")
        .Field<&Colour::a>("a")
        .End();
  }
  r.Class<Rotation>("rotation")
      .Ctor(New<float, float, float, float>)
      .Eq<&EqV<Rotation>>()
      .ToString<&TextOf<Rotation>>()
      .Field<&Rotation::x>("x")
      .Field<&Rotation::y>("y")
      .Field<&Rotation::z>("z")
      .Field<&Rotation::w>("w")
      .End();
  r.Class<Bounds>("bounds")
      .Ctor(New<Vec3, Vec3>)
      .Eq<&EqV<Bounds>>()
      .ToString<&TextOf<Bounds>>()
      .Field<&Bounds::center>("center")
      .Field<&Bounds::size>("size")
      .End();
  r.EndModule();
}

}  // namespace

void InstallRuntimeTypes(lua_State* L) {
  StateData& sd = StateData::Of(L);
  lua_pushcfunction(L, &EngineEquals);
  sd.engineEq = luaL_ref(L, LUA_REGISTRYINDEX);
  if (luaL_loadbuffer(L, kClassLookup, sizeof(kClassLookup) - 1, "=class lookup") != 0)
    throw LuaError(lua_tostring(L, -1));
  lua_call(L, 0, 2);
  sd.resetCaches = luaL_ref(L, LUA_REGISTRYINDEX);
  sd.makeClass = luaL_ref(L, LUA_REGISTRYINDEX);

  InstallValueMetatables(L);
  InstallDelegateMetatables(L);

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
}

}  // namespace host::lua
