// Test-only classes registered through the same registrar as the real bindings.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/lua/Any.h"
#include "host/lua/Bridge.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Values.h"
#include "host/object/Object.h"

namespace tl {

using Callback = host::lua::Delegate<struct CallbackTag, void(int)>;
using Predicate = host::lua::Delegate<struct PredicateTag, bool(int)>;
using Decrypt = host::lua::Delegate<struct DecryptTag, host::lua::Bytes(std::string)>;

enum class Colour { Red = 0, Green = 1, Blue = 2 };
enum class Unbound { A = 1 };

// A value type: copied on every push, written back after a mutating member.
struct Coord {
  int q = 0;
  int r = 0;
  Coord() = default;
  Coord(int q_, int r_) : q(q_), r(r_) {}
  // Computed from q on each call rather than stored, so a Coord with q = 3 reads 30, and 50 after
  // Shift(2).
  int X() const { return q * 10; }
  // The only non-const method here. It changes the object it is called on, so a call on a copy is
  // lost unless that copy is stored back.
  void Shift(int d) { q += d; }
  int Sum() const { return q + r; }
  std::string ToString() const { return "(" + std::to_string(q) + ", " + std::to_string(r) + ")"; }
};

// Engine objects: a small hierarchy with a destroy switch.
class Base : public host::Object {
 public:
  explicit Base(std::string name = "base") : host::Object(std::move(name)) {}
  int GetValue() const { return m_value; }
  void SetValue(int v) { m_value = v; }
  // Only marks the object. The C++ instance stays alive, so GetValue still answers afterwards
  // while GetChecked tests the mark and throws.
  void Destroy() { MarkDestroyed(); }
  // A public field with its own storage, separate from m_value: SetValue(5) leaves this at 0, and
  // writing here does not change GetValue().
  int value = 0;
  std::string label = "none";
  // Returns a reference to the public label field, so a direct write to label and a SetLabel call
  // both show up here.
  const std::string& GetLabel() const { return label; }
  void SetLabel(std::string s) { label = std::move(s); }
  int Throws() const { throw std::runtime_error("member failed"); }
  // Reads the same m_value as GetValue, but refuses once the object is destroyed.
  int GetChecked() const {
    if (IsDestroyed()) throw std::runtime_error("object destroyed");
    return m_value;
  }
  int GetBroken() const { throw std::runtime_error("broken getter"); }

 private:
  int m_value = 0;
};

// Inherits Base's constructors, default argument included, so a Derived made without a name is
// still called "base".
class Derived : public Base {
 public:
  using Base::Base;
  int Extra() const { return 7; }
};

// Declared with its base but never bound: pushed under Derived with a warning.
class Hidden : public Derived {
 public:
  using Derived::Derived;
};

// Shares host::Object with Base but is not a Base, so a Base* parameter cannot take it.
class Other : public host::Object {
 public:
  Other() : host::Object("other") {}
  void Destroy() { MarkDestroyed(); }
};

// A plain class with every overload shape.
class Over {
 public:
  // The three Count functions return their own number of parameters, so the result tells which
  // arity was chosen.
  static int Count0() { return 0; }
  static int Count1(int) { return 1; }
  static int Count2(int, int) { return 2; }
  // The Pick functions each return the name of their parameter kind, which makes the overload that
  // ran visible in the result.
  static std::string PickInt(int) { return "int"; }
  static std::string PickText(std::string) { return "text"; }
  static std::string PickObject(Base*) { return "object"; }
  static std::string PickBool(bool) { return "bool"; }
  static std::string DelegForm(Callback) { return "delegate"; }
  static std::string TextForm(std::string) { return "text"; }
  // Keeps a null argument list apart from an empty one: head "a" gives "a:null" for null values,
  // "a:0" for an empty list and "a:2" for two extra arguments.
  static std::string Vary(std::string head, host::lua::VarArgs rest) {
    if (!rest.values) return head + ":null";
    return head + ":" + std::to_string(rest.values->size());
  }
  // Writes out before testing the key, so it is set on failure too: key -3 returns false with out
  // = -6.
  static bool TryGet(int key, int& out) {
    out = key * 2;
    return key > 0;
  }
  // Reads and writes the same reference, so the caller must supply a starting value: 4 comes back
  // as 8.
  static void Twice(int& v) { v *= 2; }
  // The short form supplies 10 for the missing argument, so Opt1(5) and Opt2(5, 10) both give 15.
  static int Opt1(int a) { return Opt2(a, 10); }
  static int Opt2(int a, int b) { return a + b; }
  // Returns the running total, not the argument: Add(3) then Add(4) on one object gives 3, then 7.
  // A new object starts again at 0.
  int Add(int a) { return m_total += a; }
  static int Static1(int) { return -1; }

  // One value for the whole process, so it outlives any single Lua state and carries over between
  // tests unless set again. As a non-inline static it needs one definition in a source file.
  static int s_counter;
  static int GetCounter() { return s_counter; }
  static void SetCounter(int v) { s_counter = v; }

 private:
  int m_total = 0;
};

// Events and delegate-typed variables.
class Events : public host::Object {
 public:
  Events() : host::Object("events") {}
  host::lua::Event<Callback> onClick;
  // Independent of onClick: Fire reaches only the event's handlers, and Call reaches only this
  // delegate.
  Callback callback;
  void Fire(int v) { onClick.Invoke(v); }
  void Call(int v) { callback(v); }
  // The handler list can be null, which counts as 0. The test must come first because entries is
  // read through that pointer.
  int Count() const {
    return onClick.Get().List() ? static_cast<int>(onClick.Get().List()->entries.size()) : 0;
  }
};

// Echo functions, one per value kind.
struct Kinds {
  static int Int(int v) { return v; }
  static unsigned UInt(unsigned v) { return v; }
  static signed char Int8(signed char v) { return v; }
  static int64_t Long(int64_t v) { return v; }
  static uint64_t ULong(uint64_t v) { return v; }
  static float Float(float v) { return v; }
  static double Double(double v) { return v; }
  static bool Bool(bool v) { return v; }
  static std::string Text(std::string v) { return v; }
  // nullopt and an empty string are different values here, so an echo shows whether the conversion
  // keeps them apart in both directions.
  static std::optional<std::string> OptText(std::optional<std::string> v) { return v; }
  static host::lua::Bytes Bytes(host::lua::Bytes v) { return v; }
  // 999 stands for null Bytes, so null cannot be mistaken for an empty buffer, whose size is 0.
  static size_t BytesSize(host::lua::Bytes v) { return v ? v->size() : 999; }
  static host::lua::Any AnyValue(host::lua::Any v) { return v; }
  static host::lua::Function Fn(host::lua::Function f) { return f; }
  static host::lua::Table Tbl(host::lua::Table t) { return t; }
  static host::Vector3 Vec(host::Vector3 v) { return v; }
  static host::lua::Array<int> Ints(host::lua::Array<int> a) { return a; }
  static host::lua::TypeRef Type(host::lua::TypeRef t) { return t; }
  // A TypeRef may hold no type, in which case the name must not be read and "none" is returned.
  static std::string TypeName(host::lua::TypeRef t) { return t.type ? t.type->Name() : "none"; }
  static Colour Enum(Colour c) { return c; }
  static Coord Value(Coord c) { return c; }
  static host::lua::NativePointer Pointer(host::lua::NativePointer p) { return p; }
  static size_t PointerExtent(host::lua::NativePointer p) { return p.extent; }
  static std::shared_ptr<Base> Object(std::shared_ptr<Base> b) { return b; }
  // The static type is only shared_ptr<Base>, so the real class can be found only from the object
  // at run time.
  static std::shared_ptr<Base> MakeHidden() { return std::make_shared<Hidden>("hidden"); }
  static std::shared_ptr<Base> MakeDerived() { return std::make_shared<Derived>("derived"); }
  static Base* Null() { return nullptr; }
  static bool CallPredicate(Predicate p, int v) { return p(v); }
  static void CallCallback(Callback c, int v) { c(v); }
  // Uses the same 999 marker as BytesSize, here for a delegate that returns null Bytes.
  static size_t CallDecrypt(Decrypt d, std::string s) {
    host::lua::Bytes b = d(s);
    return b ? b->size() : 999;
  }
};

// Registers every test class in a fresh state.
void RegisterTestClasses(host::lua::Registrar& r);

}  // namespace tl

// These stand outside namespace tl, hence the qualified names. The last argument of HOST_LUA_CLASS
// repeats the C++ base, or is void for a class without one, and must be kept in step with the
// declarations above.
HOST_LUA_DELEGATE(tl::Callback, "T.Callback")
HOST_LUA_DELEGATE(tl::Predicate, "T.Predicate")
HOST_LUA_DELEGATE(tl::Decrypt, "T.Decrypt")
HOST_LUA_ENUM(tl::Colour, "T.Colour")
HOST_LUA_ENUM(tl::Unbound, "T.Unbound")
HOST_LUA_VALUE(tl::Coord, "T.Coord")
HOST_LUA_CLASS(tl::Base, "T.Base", host::Object)
HOST_LUA_CLASS(tl::Derived, "T.Derived", tl::Base)
HOST_LUA_CLASS(tl::Hidden, "T.Hidden", tl::Derived)
HOST_LUA_CLASS(tl::Other, "T.Other", host::Object)
HOST_LUA_CLASS(tl::Over, "T.Over", void)
HOST_LUA_CLASS(tl::Events, "T.Events", host::Object)
HOST_LUA_CLASS(tl::Kinds, "T.Kinds", void)
