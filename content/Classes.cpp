// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "content/InlineText.h"
#include "content/LocalizationText.h"
#include "content/LocalizationTextMesh.h"
#include "content/SpriteList.h"
#include "content/WriteFile.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(InlineManager)
HOST_CLASS_DEFINE(InlineText)
HOST_CLASS_DEFINE(KVL::Proxy::LocalizationRollUp)
HOST_CLASS_DEFINE(KVL::Proxy::LocalizationText)
HOST_CLASS_DEFINE(KVL::Proxy::LocalizationTextMesh)
HOST_CLASS_DEFINE(SpriteGraphic)
HOST_CLASS_DEFINE(SpriteList)
HOST_CLASS_DEFINE(WriteFile)
