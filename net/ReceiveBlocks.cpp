// The spare blocks of every channel under one lock: a block is taken once every few reads and
// given back by whichever thread drops the last hold on it, the trace's or a batch's.
#include "net/ReceiveBlocks.h"

#include <mutex>

namespace QuarnFramework::Network {

namespace {

struct Spares {
  Spares() { blocks.reserve(ReceiveBlocks::kSpares); }
  std::mutex lock;
  std::vector<std::unique_ptr<std::vector<uint8_t>>> blocks;
};

Spares& TheSpares() {
  static auto* spares = new Spares();  // outlives every block, which the trace may keep for good
  return *spares;
}

}  // namespace

std::span<uint8_t> ReceiveBlocks::Room() {
  if (!m_block || m_block->size() - m_used < kMinRead) {
    m_block = Take();
    m_used = 0;
  }
  return std::span<uint8_t>(*m_block).subspan(m_used);
}

ReceiveBlocks::Block ReceiveBlocks::Keep(const uint8_t* data, size_t size) {
  if (!m_block || data != m_block->data() + m_used || size > m_block->size() - m_used)
    return nullptr;
  m_used += size;
  return m_block;
}

std::shared_ptr<std::vector<uint8_t>> ReceiveBlocks::Take() {
  std::unique_ptr<std::vector<uint8_t>> b;
  {
    auto& spares = TheSpares();
    std::lock_guard guard(spares.lock);
    if (!spares.blocks.empty()) {
      b = std::move(spares.blocks.back());
      spares.blocks.pop_back();
    }
  }
  if (!b) b = std::make_unique<std::vector<uint8_t>>(kBlockBytes);
  // The last hold gives the block back; so does a hold that cannot be made.
  return {b.release(), &Give};
}

void ReceiveBlocks::Give(std::vector<uint8_t>* block) noexcept {
  std::unique_ptr<std::vector<uint8_t>> b(block);  // freed after the lock when not kept
  auto& spares = TheSpares();
  std::lock_guard guard(spares.lock);
  // The room was reserved, so keeping a block never allocates.
  if (spares.blocks.size() < kSpares) spares.blocks.push_back(std::move(b));
}

size_t ReceiveBlocks::Spares() {
  auto& spares = TheSpares();
  std::lock_guard guard(spares.lock);
  return spares.blocks.size();
}

}  // namespace QuarnFramework::Network
