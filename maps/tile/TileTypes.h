// Registration of the tile map components, so scenes and templates can hold them.
#pragma once

namespace KVL::WorldMap {
void RegisterTileTypes();
}
