// Sprite sheets that rich texts embed inline, and the placement of one such sprite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/content/Assets.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

struct SpriteInfor {
  int Id = 0;
  std::string Name;
  host::Vector2 Pivot;
  host::Rect Rect;  // in sheet pixels
  std::shared_ptr<host::Sprite> Sprite;
  std::string Tag;                // the group's tag
  std::vector<host::Vector2> Uv;  // texture coordinates of the corners
};

// One inline sprite of a sheet: its frames when the sheet animates.
struct SpriteInforGroup {
  std::string Tag = "";
  std::vector<SpriteInfor> ListSpriteInfor;
  float Width = 1;
  float Size = 24;
};

struct SpriteAsset {
  int Id = 0;
  bool IsStatic = false;
  std::shared_ptr<host::Texture2D> TexSource;
  std::vector<SpriteInforGroup> ListSpriteGroup;
};

// One sprite placed in a text: sheet and group, its size and the quad's corners.
struct SpriteTagInfo {
  int Id = 0;
  std::string Tag;
  host::Vector2 Size;
  std::vector<host::Vector3> Pos;
  std::vector<host::Vector2> Uv;
};
