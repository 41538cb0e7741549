// Script access to texts in the key-value settings store.
#pragma once

#include <string>

#include "host/object/ScriptComponent.h"

class WriteFile : public host::ScriptComponent {
  HOST_CLASS(WriteFile, host::ScriptComponent, "WriteFile")

 public:
  // Stores the text and writes the store to disk at once.
  void SetString(const std::string& key, const std::string& value);
  // The empty text when the key is absent.
  std::string GetString(const std::string& key) const;
  // Written to disk whenever the store next saves.
  void DeleteKey(const std::string& key);
};
