// Storage for a large read: the pages are mapped in one request instead of one fault each as the
// first write reaches them, which costs more than the read itself on fresh memory.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// Makes `out` exactly `size` bytes for the caller to overwrite; what it held is not kept.
void ResizeForFilling(std::string& out, size_t size);

}  // namespace host
