// Script surfaces of the battle report records and of the two codec bases above them.
#include "bindings/battle/BattleScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

namespace rep = battle::report;
using zprotobuf::iwirep;
using zprotobuf::wire;
using Bytes = host::lua::Bytes;
using host::lua::NativePointer;

// An address is read over no more than the extent it was minted with: a size past it, or a
// negative one, is the codec's error status and nothing is read.
bool Within(const NativePointer& p, int32_t size) {
  // Tested before the cast to size_t below, where -1 would turn into a huge positive number.
  if (size < 0) return false;
  // Nothing is touched for an empty range, so even a null address is accepted.
  if (size == 0) return true;
  // With an extent of 16, a size of 16 passes and 17 fails; a null address fails for a positive
  // size whatever its extent.
  return p.address && static_cast<size_t>(size) <= p.extent;
}

// The address form of _parse. The range check comes first, and a failure returns the codec's own
// status instead of raising a script error, so callers see one kind of failure.
template <class W>
int32_t ParsePointer(W& self, const NativePointer& dat, int32_t size) {
  if (!Within(dat, size)) return zprotobuf::zdll::ERROR;
  return self._parse(static_cast<const uint8_t*>(dat.address), size);
}
// The form of _parse for script bytes, which go to the codec together with the size.
template <class W>
int32_t ParseBytes(W& self, Bytes dat, int32_t size) {
  return self._parse(dat, size);
}
// The codec writes its output into dat, which is an out parameter: the script receives it next to
// the integer status.
template <class W>
int32_t Serialize(W& self, Bytes& dat) {
  return self._serialize(dat);
}
// The source is read and the result is left in dst, which goes back to the script beside the
// status.
template <class W>
int32_t Pack(W& self, Bytes src, int32_t size, Bytes& dst) {
  return self._pack(src, size, dst);
}
// Has the same shape as Pack, with dst again as the out parameter.
template <class W>
int32_t Unpack(W& self, Bytes src, int32_t size, Bytes& dst) {
  return self._unpack(src, size, dst);
}
template <class W>
int32_t Tag(W& self) {
  return self._tag();
}
// Encoding writes into the address, so only one minted writable and wide enough is taken.
int32_t Encode(wire& self, const NativePointer& buff, int32_t len, const NativePointer& st) {
  // A null owner marks an address that was not minted for writing. It is refused even when len is
  // 0, and this test is what permits the const_cast below.
  if (!Within(buff, len) || buff.owner == nullptr) return zprotobuf::zdll::ERROR;
  return self._encode(static_cast<uint8_t*>(const_cast<void*>(buff.address)), len,
                      const_cast<void*>(st.address));
}
int32_t Decode(wire& self, const NativePointer& buff, int32_t len, const NativePointer& st) {
  // No owner is required here, because buff is read and not written.
  if (!Within(buff, len)) return zprotobuf::zdll::ERROR;
  return self._decode(static_cast<const uint8_t*>(buff.address), len,
                      const_cast<void*>(st.address));
}

// The codec functions of one base, in their registration order.
template <class W, class B>
B& CodecFunctions(B& b) {
  using namespace host::lua;
  // The index in OutAt counts from the instance at 0: in Serialize dat is 1, in Pack and Unpack
  // dst is 3, so adding a parameter before it means changing the index. The word template is
  // needed because b has a dependent type. The builder is returned so that the caller can add more
  // members or end the chain.
  return b.template Fn<&Serialize<W>, OutAt<1>>("_serialize")
      .Fn("_parse", Form<&ParsePointer<W>>, Form<&ParseBytes<W>>)
      .template Fn<&Pack<W>, OutAt<3>>("_pack")
      .template Fn<&Unpack<W>, OutAt<3>>("_unpack")
      .template Fn<&Tag<W>>("_tag");
}

}  // namespace

namespace BattleWraps {

void ReportChange(host::lua::Registrar& r) {
  using namespace host::lua;
  // Bound by its short name, while the slot table lists it as battle.report.change; the other
  // report records follow the same split.
  r.Class<rep::change>("change")
      .Fn<&rep::change::_name>()
      .Ctor(New<>)
      .Field<&rep::change::type>()
      .Field<&rep::change::elem>()
      .Field<&rep::change::hero>()
      .Field<&rep::change::phase>()
      .Field<&rep::change::id>()
      .Field<&rep::change::value>()
      .End();
}

void ReportGroundinfo(host::lua::Registrar& r) {
  using namespace host::lua;
  using G = rep::groundinfo;
  // The constructor makes an empty record, which a script then fills through the fields.
  r.Class<G>("groundinfo")
      .Fn<&G::_name>()
      .Ctor(New<>)
      .Field<&G::scene>()
      .Field<&G::mround>()
      .Field<&G::atk>()
      .Field<&G::def>()
      .Field<&G::skills>()
      .Field<&G::masterpoint0>()
      .Field<&G::masterpoint1>()
      .End();
}

void ReportOver(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<rep::over>("over")
      .Fn<&rep::over::_name>()
      .Ctor(New<>)
      .Field<&rep::over::result>()
      .Field<&rep::over::statistics>()
      .End();
}

void ReportAttack(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<rep::attack>("attack")
      .Fn<&rep::attack::_name>()
      .Ctor(New<>)
      .Field<&rep::attack::atk>()
      .Field<&rep::attack::skill>()
      .Field<&rep::attack::changes>()
      .End();
}

// Registered with no members of its own and no constructor, so scripts know the type but cannot
// create one through this binding.
void ReportWirep(host::lua::Registrar& r) {
  r.Class<rep::wirep>("wirep").End();
}

void Iwirep(host::lua::Registrar& r) {
  // Kept in a named variable because CodecFunctions takes the builder by non-const reference.
  auto b = r.Class<iwirep>("iwirep");
  CodecFunctions<iwirep>(b).End();
}

void Wire(host::lua::Registrar& r) {
  using namespace host::lua;
  auto b = r.Class<wire>("wire");
  // These two exist on wire alone, so they are added before the five functions it shares with
  // iwirep.
  b.Fn<&Encode>("_encode").Fn<&Decode>("_decode");
  // The template is instantiated for wire, so the shared functions take a wire as their instance;
  // _name follows them.
  CodecFunctions<wire>(b).Fn<&wire::_name>().End();
}

}  // namespace BattleWraps
