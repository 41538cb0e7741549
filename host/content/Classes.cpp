// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/content/Assets.h"
#include "host/content/AudioSource.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(host::AudioSource)
HOST_CLASS_DEFINE(host::Texture2D)
