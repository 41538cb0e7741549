// Object templates from their JSON description: a tree of objects that lives in no scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/object/Object.h"

namespace host {

// The template's root object, or null with `error` naming `label` and the problem.
ObjectPtr LoadTemplateObject(std::string_view text, const std::string& label, std::string& error);

}  // namespace host
