// The hash table is declared with the binding runtime; this name stays for the bindings.
#pragma once

#include "host/lua/Hashtable.h"
