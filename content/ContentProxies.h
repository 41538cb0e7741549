// The script-facing content services the root object keeps, in one include.
#pragma once

#include "content/LocalizationManCompProxy.h"
#include "content/PreManCompProxy.h"
#include "content/ResManCompProxy.h"
#include "content/SceneCompProxy.h"
#include "content/SoundManCompProxy.h"
