// What the link components need of an inline-text label on their object: its link-click
// event, keyed by the listening component so that adding again replaces.
#pragma once

#include <functional>
#include <string>

class IHrefLabel {
 public:
  using Handler = std::function<void(const std::string& name, int id)>;
  virtual ~IHrefLabel() = default;
  virtual void AddHrefClick(const void* owner, Handler handler) = 0;
  virtual void RemoveHrefClick(const void* owner) = 0;
};
