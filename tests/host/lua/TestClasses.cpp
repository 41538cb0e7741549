// Registration of the test-only classes: every value kind and every overload shape.
#include "TestClasses.h"

// Binds the tl types to script tables under the global T, which the Lua cases use. The small
// functions in the middle supply operators and factories, and RegisterTestClasses names them
// beside the members of the types. It runs once for each LuaTest, on that test's own state.
HOST_LUA_TYPE_DEFINE(tl::Callback)
HOST_LUA_TYPE_DEFINE(tl::Predicate)
HOST_LUA_TYPE_DEFINE(tl::Decrypt)
HOST_LUA_TYPE_DEFINE(tl::Colour)
HOST_LUA_TYPE_DEFINE(tl::Unbound)
HOST_LUA_TYPE_DEFINE(tl::Coord)
HOST_LUA_TYPE_DEFINE(tl::Base)
HOST_LUA_TYPE_DEFINE(tl::Derived)
HOST_LUA_TYPE_DEFINE(tl::Hidden)
HOST_LUA_TYPE_DEFINE(tl::Other)
HOST_LUA_TYPE_DEFINE(tl::Over)
HOST_LUA_TYPE_DEFINE(tl::Events)
HOST_LUA_TYPE_DEFINE(tl::Kinds)

namespace tl {

// One value for the whole process: a new Lua state does not reset it, so a case should write it
// before reading it.
int Over::s_counter = 0;

namespace {

using namespace host::lua;

Coord AddC(const Coord& a, const Coord& b) {
  return {a.q + b.q, a.r + b.r};
}
Coord SubC(const Coord& a, const Coord& b) {
  return {a.q - b.q, a.r - b.r};
}
Coord MulC(const Coord& a, int k) {
  return {a.q * k, a.r * k};
}
// Takes x and z, leaves y out and cuts fractions toward zero: (1.9, 5, -2.9) becomes (1, -2).
Coord FromVec(host::Vector3 v) {
  return {static_cast<int>(v.x), static_cast<int>(v.z)};
}

std::shared_ptr<Base> MakeBase(std::string name) {
  return std::make_shared<Base>(name);
}
std::shared_ptr<Events> MakeEvents() {
  return std::make_shared<Events>();
}
std::shared_ptr<Other> MakeOther() {
  return std::make_shared<Other>();
}
// The result carries buf as owner, so the bytes live as long as the pointer does. A negative
// extent turns into a huge size, and the vector constructor throws.
NativePointer MakePointer(int extent) {
  auto buf = std::make_shared<std::vector<char>>(static_cast<size_t>(extent));
  return {buf, buf->data(), buf->size()};
}

}  // namespace

void RegisterTestClasses(Registrar& r) {
  // The empty name opens the global table, which makes T a global.
  r.BeginModule("");
  r.BeginModule("T");
  // Derived before Base: the base is linked once it is declared.
  r.Class<Derived>("Derived").Fn<&Derived::Extra>("Extra").End();
  // A property given only a getter is read-only to scripts, so readonly shares GetValue with the
  // method but refuses writes. The checked and broken getters serve the cases in which a read
  // fails.
  r.Class<Base>("Base")
      .Fn<&Base::GetValue>("GetValue")
      .Fn<&Base::SetValue>("SetValue")
      .Fn<&Base::Destroy>("Destroy")
      .Fn<&Base::Throws>("Throws")
      .Fn<&MakeBase>("Make")
      .Field<&Base::value>("value")
      .Property<&Base::GetLabel, &Base::SetLabel>("label")
      .Property<&Base::GetValue>("readonly")
      .Property<&Base::GetChecked>("checked")
      .Property<&Base::GetBroken>("broken")
      .End();
  r.Class<Other>("Other").Fn<&MakeOther>("Make").Fn<&Other::Destroy>("Destroy").End();
  // New takes two integers or one vector, the latter through FromVec. Since x has no setter,
  // scripts can change it only through the fields.
  r.Class<Coord>("Coord")
      .Fn<&Coord::Shift>("Shift")
      .Fn<&Coord::Sum>("Sum")
      .Ctor(New<int, int>, NewBy<&FromVec>)
      .Add<&AddC>()
      .Sub<&SubC>()
      .Mul<&MulC>()
      .Field<&Coord::q>("q")
      .Field<&Coord::r>("r")
      .Property<&Coord::X>("x")
      .Const("Size", 1)
      .End();
  // Names with several Forms are overload sets: when none fits, the error names the method as a
  // whole. A name with one form reports the exact bad argument instead. OutAt<2> marks the second
  // parameter as out: the caller must pass something there, its value is not read, and the output
  // follows the result, so TryGet(5, nil) gives true, 10.
  r.Class<Over>("Over")
      .Fn("Count", Form<&Over::Count0>, Form<&Over::Count1>, Form<&Over::Count2>)
      .Fn("Pick", Form<&Over::PickInt>, Form<&Over::PickText>, Form<&Over::PickObject>,
          Form<&Over::PickBool>)
      .Fn("Deleg", Form<&Over::DelegForm>, Form<&Over::TextForm>)
      .Fn<&Over::Vary>("Vary")
      .Fn<&Over::TryGet, OutAt<2>>("TryGet")
      .Fn<&Over::Twice>("Twice")
      .Fn("Opt", Form<&Over::Opt1>, Form<&Over::Opt2>)
      .Fn<&Over::Add>("Add")
      .Fn("Mixed", Form<&Over::Add>, Form<&Over::Count2>)
      .Ctor(New<>)
      .StaticProperty<&Over::GetCounter, &Over::SetCounter>("counter")
      .StaticField<&Over::s_counter>("raw")
      .End();
  // The same kind of delegate is bound in two ways: callback can be replaced whole, while onClick
  // only accepts adding and removing. DelegateCtor puts the constructor in the class table, as
  // T.Events.Callback.
  r.Class<Events>("Events")
      .Fn<&Events::Fire>("Fire")
      .Fn<&Events::Call>("Call")
      .Fn<&Events::Count>("Count")
      .Fn<&MakeEvents>("Make")
      .Field<&Events::callback>("callback")
      .Event<&Events::onClick>("onClick")
      .DelegateCtor<Callback>("Callback")
      .End();
  // Bytes is bound twice, the second time with BytesAsString, so one function can be tested with
  // two result forms. Neither Hidden nor Unbound is registered in this function, although both
  // have a type definition above.
  r.Class<Kinds>("Kinds")
      .Fn<&Kinds::Int>("Int")
      .Fn<&Kinds::UInt>("UInt")
      .Fn<&Kinds::Int8>("Int8")
      .Fn<&Kinds::Long>("Long")
      .Fn<&Kinds::ULong>("ULong")
      .Fn<&Kinds::Float>("Float")
      .Fn<&Kinds::Double>("Double")
      .Fn<&Kinds::Bool>("Bool")
      .Fn<&Kinds::Text>("Text")
      .Fn<&Kinds::OptText>("OptText")
      .Fn<&Kinds::Bytes>("Bytes")
      .Fn<&Kinds::Bytes, BytesAsString>("BytesString")
      .Fn<&Kinds::BytesSize>("BytesSize")
      .Fn<&Kinds::AnyValue>("Any")
      .Fn<&Kinds::Fn>("Fn")
      .Fn<&Kinds::Tbl>("Tbl")
      .Fn<&Kinds::Vec>("Vec")
      .Fn<&Kinds::Ints>("Ints")
      .Fn<&Kinds::Type>("Type")
      .Fn<&Kinds::TypeName>("TypeName")
      .Fn<&Kinds::Enum>("Enum")
      .Fn<&Kinds::Value>("Value")
      .Fn<&Kinds::Pointer>("Pointer")
      .Fn<&Kinds::PointerExtent>("PointerExtent")
      .Fn<&MakePointer>("MakePointer")
      .Fn<&Kinds::Object>("Object")
      .Fn<&Kinds::MakeHidden>("MakeHidden")
      .Fn<&Kinds::MakeDerived>("MakeDerived")
      .Fn<&Kinds::Null>("Null")
      .Fn<&Kinds::CallPredicate>("CallPredicate")
      .Fn<&Kinds::CallCallback>("CallCallback")
      .Fn<&Kinds::CallDecrypt>("CallDecrypt")
      .End();
  r.Enum<Colour>("Colour").Value("Red", Colour::Red).Value("Green", Colour::Green).End();
  // These must come before T is closed, because they are added to the open module and called as
  // T.Callback(f).
  r.DelegateConstructor<Callback>("Callback");
  r.DelegateConstructor<Predicate>("Predicate");
  r.DelegateConstructor<Decrypt>("Decrypt");
  // Closes T, then the global table.
  r.EndModule();
  r.EndModule();
}

}  // namespace tl
