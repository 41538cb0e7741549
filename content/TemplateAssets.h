// Window and entity templates through the active resource loader.
#pragma once

#include <functional>
#include <string>

#include "host/object/Object.h"

namespace KVL {

using TemplateDone = std::function<void(host::ObjectPtr, const std::string& error)>;

// Loads a template object asynchronously; `done` gets the object, or null and the reason.
void LoadTemplateAsset(const std::string& asset, int requestId, const TemplateDone& done);
// Releases one reference to a template the loader handed out.
void UnloadTemplateAsset(const std::string& asset);

}  // namespace KVL
