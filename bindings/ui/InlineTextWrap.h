// The class binding of the inline-sprite text.
#pragma once

#include "host/lua/Registrar.h"

struct InlineTextWrap {
  static void Register(host::lua::Registrar& r);
};
