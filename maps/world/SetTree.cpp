// Tree atlas picking: tiling and offset of the picture's cell, and the tree's size.
#include "maps/world/SetTree.h"

#include <cmath>

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"

// Shows one atlas picture on a tree by setting the texture's tiling and offset, and shapes the
// object to the picture's proportions. The table built here holds the width and height of each
// picture, and NowChoose is the index into it. SetTreeMain applies this to a tree and its shadow
// when it awakes; after a later change of the fields DoOnValidate has to be called again.
SetTree::SetTree()
    : ID_MainTex_ST(host::Shader::PropertyToID("_MainTex_ST")),
      treelist{{{32, 64},
                {36, 80},
                {32, 56},
                {44, 80},
                {44, 48},
                {56, 52},
                {40, 44},
                {40, 56},
                {26, 45},
                {55, 48},
                {39, 51},
                {43, 59}}} {}

void SetTree::DoOnValidate() {
  if (!block) block = std::make_unique<host::MaterialPropertyBlock>();
  const int32_t last = static_cast<int32_t>(treelist.size()) - 1;
  if (NowChoose > last) NowChoose = last;
  if (NowChoose < 0) NowChoose = 0;  // the table has no picture before the first
  const host::Vector2 size = treelist[static_cast<size_t>(NowChoose)];
  const float w = size.x, h = size.y;
  if (w == 0 || h == 0) return;
  const float cols = mapMaxLengthandwidthsize.x, rows = mapMaxLengthandwidthsize.y;
  // Written as negated comparisons so that NaN is turned away along with zero and negative sizes.
  if (!(cols > 0) || !(rows > 0) || !(mapsize.x > 0) || !(mapsize.y > 0)) return;
  const float u = 1 / cols, v = 1 / rows;
  // The share of the atlas the picture covers: 40 of 94.4 in a cell 0.2 wide gives about 0.085.
  const float tx = w / mapsize.x * u, ty = h / mapsize.y * v;
  const float column = std::fmod(static_cast<float>(NowChoose), cols);
  // Rows count by the row total, which matches columns on the square atlases the maps use.
  const float row = std::trunc(static_cast<float>(NowChoose) / rows);
  host::Transform* t = TransformPtr();
  // Height follows the picture's ratio: 32 by 64 at Scale 0.5 becomes 0.5 wide and 1 high.
  t->SetLocalScale({Scale, h / w * Scale, Scale});
  // The lift uses the scale just set, here 1 * 0.6 = 0.6, so it must come after it. A shadow keeps
  // its own height.
  if (!isshadow) {
    const host::Vector3 p = t->GetLocalPosition();
    t->SetLocalPosition({p.x, t->GetLocalScale().y * Slope, p.z});
  }
  // Centres the picture across its cell and sets it on the cell's lower edge. With the default
  // sizes, picture 7 is in column 2, row 1, which gives offsets of about 0.458 and 0.6. The block
  // is shared, so the vector is rewritten before each use.
  block->SetVector(ID_MainTex_ST, {tx, ty, (u - tx) * 0.5f + u * column, 1 - v * (row + 1)});
  if (auto r = GetComponent<host::Renderer>()) r->SetPropertyBlock(*block);
}

void SetTree::DeclareFields(host::FieldBuilder<SetTree>& f) {
  f.Field("NowChoose", &SetTree::NowChoose)
      .Field("isshadow", &SetTree::isshadow)
      .Field("Scale", &SetTree::Scale)
      .Field("Slope", &SetTree::Slope)
      .Field("mapMaxLengthandwidthsize", &SetTree::mapMaxLengthandwidthsize)
      .Field("mapsize", &SetTree::mapsize);
}

void SetTreeMain::Awake() {
  change = true;
  DoOnValidate();
}

void SetTreeMain::DoOnValidate() {
  if (tree) tree->DoOnValidate();
  if (treeshadow) treeshadow->DoOnValidate();
}

void SetTreeMain::DeclareFields(host::FieldBuilder<SetTreeMain>& f) {
  f.Field("tree", &SetTreeMain::tree)
      .Field("treeshadow", &SetTreeMain::treeshadow)
      .Field("change", &SetTreeMain::change);
}
