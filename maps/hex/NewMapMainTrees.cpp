// Hex map trees: deterministic placement from cell noise, per-type pools, release by distance.
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "host/math/Mathf.h"
#include "host/system/Log.h"
#include "maps/hex/NewMapMain.h"
#include "util/PublicFunction.h"

namespace WorldMap {

namespace {

// Places trees on hex cells from Perlin noise and recycles their objects. InitDataShowTree first
// releases the trees that lie too far from the new centre, then turns each cell of the table into
// a tree count. BuildShowTree derives an offset and a type for each tree, and DoBuildTree records
// it in treeobjlist under an id computed from its position. Objects come from GetSaveTreeObj and
// return through RemoveSaveTree, which share the Savetreelist pools keyed by type. No random
// source is used, so the same cell and settings give the same trees.
int32_t Trunc(double v) {
  return host::SaturatingCast<int32_t>(std::trunc(v));
}

// Remainder with the dividend's sign; a modulus of 0 leaves the value as it is.
int32_t RemOrSelf(int32_t v, int32_t m) {
  if (m == 0) return v;
  // Any remainder by -1 is 0, but INT32_MIN % -1 overflows in C++, so the division is avoided.
  if (m == -1) return 0;
  return v % m;
}

// Remainder with the dividend's sign; a modulus of 0 is a setting error.
int32_t Rem(int32_t v, int32_t m, const char* setting) {
  // The exception ends the whole placement pass: InitDataShowTree catches it outside its cell
  // loop.
  if (m == 0) throw std::invalid_argument(std::string(setting) + " is 0");
  return RemOrSelf(v, m);
}

// Indices count from 1, so index 1 reads table[0].
int32_t ReadCell(const std::vector<double>& table, int32_t index) {
  if (index < 1 || static_cast<size_t>(index) > table.size())
    throw std::out_of_range("no table entry " + std::to_string(index));
  return Trunc(table[static_cast<size_t>(index) - 1]);
}

}  // namespace

void NewMapMain::InitDataShowTree(const std::vector<double>& table, int32_t Length, int32_t q,
                                  int32_t r) {
  try {
    SaveTreeNoRemove.clear();
    const CubeCoord centre(q, r);
    for (const auto& [id, rec] : treeobjlist)
      if (rec.sCubeCoord.Distance(centre) > SaveTreeLong) SaveTreeNoRemove[id] = true;
    // Removal runs after the scan because erasing from treeobjlist while iterating over it would
    // invalidate the loop's iterator. RemoveSaveTree has to come before erase, since it finds the
    // object through the record.
    for (const auto& [id, mark] : SaveTreeNoRemove) {
      RemoveSaveTree(id);
      treeobjlist.erase(id);
    }
    // Length counts entries, not pairs: a Length of 4 reads the cells at (1, 2) and (3, 4). The
    // 64-bit index cannot overflow when stepping past a Length near the 32-bit limit.
    for (int64_t index = 1; index <= Length; index += 2) {
      const int32_t cq = ReadCell(table, static_cast<int32_t>(index));
      const int32_t cr = ReadCell(table, static_cast<int32_t>(index + 1));
      const float noise = host::Mathf::PerlinNoise(static_cast<float>(cq) * treenoisescale,
                                                   static_cast<float>(cr) * treenoisescale);
      // An unset step gives no finite level, and such a cell has no trees.
      const float level = (noise - treenoiseDown) / treenoise;
      // With treenoiseDown 0.3 and treenoise 0.2, noise 0.625 gives level 1.625, which truncates
      // to 1 and passes; noise 0.45 gives about 0.75, truncates to 0 and leaves the cell bare.
      if (!std::isfinite(level) || Trunc(level) < 1) continue;
      // Noise 0.625 with NumIndex 4 gives 6250 % 4 = 2 trees. A remainder of 0 means none, even
      // though the level test passed.
      int32_t count = RemOrSelf(Trunc(noise * 10000.0f), NumIndex);
      if (count > NumIndexMax) count -= NumIndexMax;
      if (count < 1) continue;
      for (int32_t c = 0; c < count; ++c)
        BuildShowTree(CubeCoord(cq, cr).ToPoint(), cq, cr, c, count, noise);
    }
  } catch (const std::exception& e) {
    // Cells placed before the failure keep their trees; the rest of the table is skipped.
    host::Log::Warning(std::string("Error!! 异常") + e.what());
  }
}

void NewMapMain::BuildShowTree(host::Vector3 vec3, int32_t, int32_t, int32_t c, int32_t Length,
                               float noise) {
  host::Vector3 offset;
  // Two or more trees take entry c of a preset pattern. Counts other than 3 and 4 use
  // TreeVector3Show2, which needs an entry for each tree or the pass is abandoned.
  if (Length >= 2) {
    const auto& list =
        Length == 3 ? TreeVector3Show3 : (Length == 4 ? TreeVector3Show4 : TreeVector3Show2);
    if (c < 0 || static_cast<size_t>(c) >= list.size())
      throw std::out_of_range("tree pattern for " + std::to_string(Length) +
                              " trees has no entry " + std::to_string(c));
    const host::Vector3 p = list[static_cast<size_t>(c)];
    const double a = RemOrSelf(Trunc(noise * 1111.0f), 360);
    offset = host::Vector3(static_cast<float>(p.x * std::cos(a) - p.z * std::sin(a)), 0,
                           static_cast<float>(p.x * std::sin(a) + p.z * std::cos(a)));
  } else {
    const float fc = static_cast<float>(c);
    // For a lone tree c is 0. Noise 0.625 with VecIndex 9 gives b = 625 % 9 = 4 and e = 6250 % 9 =
    // 4; both are even, so x and z each shift by 1/6.
    const int32_t b = RemOrSelf(Trunc(fc * 100.0f + noise * 1000.0f), VecIndex);
    const int32_t e = RemOrSelf(Trunc(fc * 1000.0f + noise * 10000.0f), VecIndex);
    // A divisor of 0 (a remainder of -2) puts the tree on the centre instead of at infinity.
    auto part = [](int32_t n) {
      const float s = (n % 2 != 0) ? -1.0f : 1.0f;
      return n + 2 == 0 ? 0.0f : s / static_cast<float>(int64_t{n} + 2);
    };
    offset = host::Vector3(part(b), 0, part(e));
  }
  const host::Vector3 position = vec3 + offset;
  // Computed from the cell centre, so all trees of a cell fall in the same group of types.
  const int32_t cellPart =
      Rem(Trunc(std::fabs(vec3.x + vec3.z) * 111.0f), TreeType, "NewMapMain.TreeType");
  // With RanIndex 4, c = 1 and noise 0.625 give 173 % 4 = 1, and a cellPart of 1 makes type 5.
  // Groups are a fixed 4 apart, so a RanIndex above 4 would let them overlap.
  const int32_t type =
      Rem(Trunc(static_cast<float>(c) * 111.0f + noise * 100.0f), RanIndex, "NewMapMain.RanIndex") +
      4 * cellPart;
  DoBuildTree(position, type);
}

void NewMapMain::DoBuildTree(host::Vector3 vec3, int32_t treetype, int32_t) {
  // A position of x = 1.5, z = 2 gives 150 + 20000 = 20150. Placing the same tree again finds its
  // record, so no second object is made.
  const int32_t id = Trunc(vec3.x * 100.0f + vec3.z * 10000.0f);
  auto it = treeobjlist.find(id);
  if (it == treeobjlist.end()) {
    TreeDate rec{id, treetype, CubeCoord(vec3), vec3, GetSaveTreeObj(treetype)};
    it = treeobjlist.emplace(id, std::move(rec)).first;
  } else if (host::Object::IsNull(it->second.obj)) {
    // Do_ShowTree releases objects but keeps their records, so a known tree may need an object
    // again.
    it->second.obj = GetSaveTreeObj(treetype);
  }
  if (!host::Object::IsNull(it->second.obj)) it->second.obj->GetTransform()->SetLocalPosition(vec3);
}

std::shared_ptr<host::GameObject> NewMapMain::GetSaveTreeObj(int32_t type, int32_t) {
  auto copy = [this](int32_t t) -> std::shared_ptr<host::GameObject> {
    if (t < 0 || static_cast<size_t>(t) >= treeList.size()) {
      host::Log::Error("NewMapMain.GetSaveTreeObj: no tree template for type " + std::to_string(t) +
                       " among " + std::to_string(treeList.size()));
      return nullptr;
    }
    return KVL::PublicFunction::Clone(treeList[static_cast<size_t>(t)]);
  };
  auto pool = Savetreelist.find(type);
  if (pool == Savetreelist.end()) {
    Savetreelist[type];
    return copy(type);
  }
  // Destroyed objects are dropped as they surface at the back, so the one taken below is live.
  auto& objs = pool->second;
  while (!objs.empty() && host::Object::IsNull(objs.back())) objs.pop_back();
  std::shared_ptr<host::GameObject> obj;
  if (objs.empty()) {
    if (type >= static_cast<int32_t>(treeList.size())) {
      host::Log::Info("Error!!!" + std::to_string(treeList.size()) +
                      "  Type =" + std::to_string(type));
      type = 1;
    }
    obj = copy(type);
  } else {
    obj = objs.back();
    objs.pop_back();
  }
  // Undoes the zero scale with which RemoveSaveTree hides a pooled tree.
  if (obj) obj->GetTransform()->SetLocalScale(host::Vector3(1, 1, 1));
  return obj;
}

// Clearing the record's object makes a second call for the same id do nothing, so one object
// cannot enter a pool twice. Unknown ids are ignored.
void NewMapMain::RemoveSaveTree(int32_t id) {
  auto it = treeobjlist.find(id);
  if (it == treeobjlist.end() || host::Object::IsNull(it->second.obj)) return;
  it->second.obj->GetTransform()->SetLocalScale(host::Vector3(0, 0, 0));
  Savetreelist[it->second.type].push_back(it->second.obj);
  it->second.obj.reset();
}

void NewMapMain::Do_ShowTree(const std::vector<std::string>& table) {
  try {
    for (const std::string& text : table) {
      host::Log::Info("table =" + text);
      int32_t id = 0;
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
      // Text must be a number to its last character: "12a" becomes id 0, which releases nothing
      // unless a tree has that id.
      if (ec != std::errc() || end != text.data() + text.size()) id = 0;
      RemoveSaveTree(id);
    }
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetSuccessCallback 异常") + e.what());
  }
}

}  // namespace WorldMap
