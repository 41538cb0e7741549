// The delegate-factory table.
#include "bindings/delegates/DelegateFactory.h"

std::map<const host::lua::TypeInfo*, DelegateFactory::DelegateCreate>& DelegateFactory::Dict() {
  static std::map<const host::lua::TypeInfo*, DelegateCreate> dict;
  return dict;
}

void DelegateFactory::Init() {
  Register();
}

void DelegateFactory::Register() {
  Dict().clear();
}

size_t DelegateFactory::Count() {
  return Dict().size();
}
