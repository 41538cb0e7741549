// Sprite lookup by name.
#include "content/SpriteList.h"

#include "host/system/Log.h"

// Returns the first sprite in list order with exactly this name, skipping null entries; a miss is
// logged and gives null.
std::shared_ptr<host::Sprite> SpriteList::GetSpriteDate(const std::string& sname) const {
  for (const auto& sprite : mSpriteList)
    if (sprite && sprite->GetName() == sname) return sprite;
  host::Log::Info("sname Error = " + sname);
  return nullptr;
}
