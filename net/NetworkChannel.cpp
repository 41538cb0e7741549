// Connect, close, send and the per-frame update of a channel. The receive path is in
// NetworkChannelReceive.cpp.
#include "net/NetworkChannel.h"

#include "host/socket/TcpSocket.h"
#include "net/NetLog.h"
#include "net/NetworkChannelConnection.h"
#include "net/NetworkLog.h"
#include "net/NetworkMisuse.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace QuarnFramework::Network {

using Channel = NetworkManager::NetworkChannel;
using KVL::Network::NetworkLog;

// The constructor is private and Initialize needs a shared_ptr to the channel, which does not
// exist while the constructor runs, so creation takes two steps. A null helper is accepted here
// and simply skips Initialize.
std::shared_ptr<Channel> Channel::Create(std::string name,
                                         std::shared_ptr<INetworkChannelHelper> helper) {
  std::shared_ptr<Channel> channel(new Channel(std::move(name), std::move(helper)));
  if (channel->m_NetworkChannelHelper) channel->m_NetworkChannelHelper->Initialize(channel);
  return channel;
}

// The trace name is built from m_Name, not from the parameter, which has already been moved from.
// This relies on m_Name being declared before m_traceName in the class.
Channel::NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper)
    : m_Name(std::move(name)),
      m_traceName(NetLogStore::Name(m_Name)),
      m_NetworkChannelHelper(std::move(helper)) {}

// A pending completion holds just a weak pointer to the channel, so by the time this runs its
// lock() yields null and it does nothing.
Channel::~NetworkChannel() {
  Dispose();
}

// Returns a copy of the handle, so the caller keeps the connection alive after the lock is
// released, even if another thread closes or replaces it meanwhile.
std::shared_ptr<Channel::Connection> Channel::Current() const {
  std::lock_guard lock(m_SocketLock);
  return m_Socket;
}

// The answer may be out of date as soon as the lock is released. Steps that must not touch a newer
// connection compare again under the lock, as DeactivateIf and CloseIf do.
bool Channel::IsCurrent(const std::shared_ptr<Connection>& c) const {
  std::lock_guard lock(m_SocketLock);
  return m_Socket == c;
}

// Comparing and clearing under one lock keeps a late failure of an old connection from switching
// off the one that replaced it.
void Channel::DeactivateIf(const std::shared_ptr<Connection>& c) {
  std::lock_guard lock(m_SocketLock);
  if (m_Socket == c) m_Active = false;
}

bool Channel::Connected() const {
  auto c = Current();
  // A connection object exists from the moment Connect starts, so the socket itself has to be
  // asked whether it is connected yet.
  return c && c->socket->IsConnected();
}

namespace {
// Being noreturn, this lets callers use the connection right after their null check. The flag
// selects between two spellings of the message, with and without the final full stop.
[[noreturn]] void NotConnected(bool dot) {
  ThrowNetworkMisuse(dot ? "You must connect first." : "You must connect first");
}
}  // namespace

host::IpAddress Channel::LocalIPAddress() const {
  auto c = Current();
  if (!c) NotConnected(false);
  auto ep = c->socket->LocalEndPoint();
  if (!ep) ThrowNetworkMisuse("Local end point is invalid");
  return ep->address;
}

int Channel::LocalPort() const {
  auto c = Current();
  if (!c) NotConnected(false);
  auto ep = c->socket->LocalEndPoint();
  if (!ep) ThrowNetworkMisuse("Local end point is invalid");
  return ep->port;
}

host::IpAddress Channel::RemoteIPAddress() const {
  auto c = Current();
  if (!c) NotConnected(true);
  auto ep = c->socket->RemoteEndPoint();
  if (!ep) ThrowNetworkMisuse("Remote end point is invalid.");
  return ep->address;
}

int Channel::RemotePort() const {
  auto c = Current();
  if (!c) NotConnected(true);
  auto ep = c->socket->RemoteEndPoint();
  if (!ep) ThrowNetworkMisuse("Remote end point is invalid.");
  return ep->port;
}

bool Channel::ResetHeartBeatElapseSecondsWhenReceivePacket() const {
  return m_ResetHeartBeatElapseSecondsWhenReceivePacket.load();
}
void Channel::SetResetHeartBeatElapseSecondsWhenReceivePacket(bool value) {
  m_ResetHeartBeatElapseSecondsWhenReceivePacket = value;
}
float Channel::HeartBeatInterval() const {
  return m_HeartBeatInterval.load();
}
// Zero or a negative value turns the heartbeat part of Update off.
void Channel::SetHeartBeatInterval(float seconds) {
  m_HeartBeatInterval = seconds;
}

int Channel::ReceiveBufferSize() const {
  auto c = Current();
  if (!c) NotConnected(true);
  return c->socket->ReceiveBufferSize();
}
// The size goes to the current connection's socket and is not remembered by the channel. Each
// Connect creates a new socket, so it has to be set again after a reconnect.
void Channel::SetReceiveBufferSize(int size) {
  auto c = Current();
  if (!c) NotConnected(true);
  c->socket->SetReceiveBufferSize(size);
}
int Channel::SendBufferSize() const {
  auto c = Current();
  if (!c) NotConnected(true);
  return c->socket->SendBufferSize();
}
void Channel::SetSendBufferSize(int size) {
  auto c = Current();
  if (!c) NotConnected(true);
  c->socket->SetSendBufferSize(size);
}

void Channel::RegisterHandler(const std::shared_ptr<IPacketHandler>& handler) {
  if (!handler) ThrowNetworkMisuse("Packet handler is null");
  int id = handler->Id();
  // A second handler for an id is refused and the first stays registered.
  if (m_handlers.count(id))
    ThrowNetworkMisuse("Event '" + std::to_string(id) + "' not allow multi hander.");
  m_handlers[id] = handler;
}

namespace {
// The channels whose hooks this thread is inside: a hook that replaces its own channel's hooks
// must not wait for itself.
thread_local std::vector<const Channel*> t_inHook;
}  // namespace

void Channel::SetHooks(Hooks hooks) {
  std::unique_lock lock(m_hooksLock);
  Hooks old = std::exchange(m_hooks, std::move(hooks));
  // Once this returns no other thread runs an old hook, so its owner may go away.
  auto own = std::count(t_inHook.begin(), t_inHook.end(), this);
  // Hook calls this thread is itself inside cannot finish while it waits here, so they are left
  // out. Called from within one hook of this channel, own is 1 and the wait ends when m_hookCalls
  // has dropped to 1; called from outside, it must drop to 0.
  m_hooksIdle.wait(lock, [&] { return m_hookCalls == own; });
  // Unlocked by hand because old is destroyed before lock, and destroying what the old hooks
  // captured may run foreign code that must not find m_hooksLock held.
  lock.unlock();
}

// Copies the hook and counts the call under the lock, then runs the copy without it, so a hook may
// call back into the channel, SetHooks included. An unset hook is skipped without being counted.
template <class Hook, class... Args>
void Channel::CallHook(Hook Hooks::*member, Args&&... args) {
  Hook hook;
  {
    std::lock_guard lock(m_hooksLock);
    if (!(m_hooks.*member)) return;
    hook = m_hooks.*member;
    ++m_hookCalls;
  }
  t_inHook.push_back(this);
  struct Leave {
    Channel* self;
    // A destructor, so that the count also drops when the hook throws; otherwise SetHooks would
    // wait for ever. Nested hooks end in reverse order, so the last element is this call's own.
    ~Leave() {
      t_inHook.pop_back();
      std::lock_guard lock(self->m_hooksLock);
      --self->m_hookCalls;
      // Notified while the lock is held: a waiter in SetHooks cannot return, and its caller cannot
      // go on to destroy the channel, before this notification is done.
      self->m_hooksIdle.notify_all();
    }
  } leave{this};
  hook(std::forward<Args>(args)...);
}

void Channel::RaiseError(NetworkErrorCode code, const std::string& message) {
  CallHook(&Hooks::NetworkChannelError, *this, code, message);
}

void Channel::RaiseCustomError(const std::any& data) {
  CallHook(&Hooks::NetworkChannelCustomError, *this, data);
}

void Channel::Trace(std::string text) const {
  std::vector<NetTraceLine> line{NetTraceLine::Of(m_traceName, std::move(text))};
  NetLog::Store().Append(line);
}

std::pair<bool, bool> Channel::HookPresence() const {
  std::lock_guard lock(m_hooksLock);
  return {bool(m_hooks.NetworkChannelError), bool(m_hooks.NetworkChannelCustomError)};
}

void Channel::Connect(const host::IpAddress& ipAddress, int port, std::any userData) {
  try {
    // An existing connection is closed before the port is checked, so a call with a bad port still
    // ends the old connection.
    if (Current()) {
      NetworkLog::Info("断开现有链接");
      Close();
    }
    m_NetworkType = ipAddress.IsV4() ? NetworkType::IPv4 : NetworkType::IPv6;
    // Checked before the cast to uint16_t below, which would wrap silently: 65536 would become
    // port 0.
    if (port < 0 || port > 65535) {
      RaiseError(NetworkErrorCode::ConnectError, "Port " + std::to_string(port) + " is invalid");
      return;
    }
    // Built before the locks are taken and before any channel state changes, so a throw here
    // leaves the channel with no connection rather than a half-installed one.
    auto c = std::make_shared<Connection>(
        host::TcpSocket::Create(ipAddress.family),
        PacketFramer(static_cast<size_t>(m_NetworkChannelHelper->PacketHeaderLength()),
                     m_maxPacketLength),
        std::move(userData));
    {
      // The socket lock comes before the queue lock, as in CloseIf. Taking them in the opposite
      // order elsewhere could deadlock.
      std::lock_guard socketLock(m_SocketLock);
      std::lock_guard queueLock(m_queueLock);
      // Connection and queue get the same new number, which is what lets Enqueue accept this
      // connection's batches and turn away those of earlier ones.
      c->generation = ++m_generation;
      m_queueGeneration = c->generation;
      m_queue.clear();
      m_spare.clear();
      m_queued = 0;
      m_queuedBytes = 0;
      m_pausedReceive.reset();
      m_closeAfterDrain.reset();
      m_closePending = false;
      m_Socket = c;
      // Stays false until OnConnected succeeds, so Update does nothing while the connect is
      // pending.
      m_Active = false;
    }
    // The callback holds the channel weakly, so a pending connect does not keep a dropped channel
    // alive.
    std::weak_ptr<Channel> weak = weak_from_this();
    c->socket->AsyncConnect(ipAddress, static_cast<uint16_t>(port), m_connectTimeout,
                            [weak, c](const host::SocketError& e) {
                              if (auto self = weak.lock()) self->OnConnected(c, e);
                            });
  } catch (const std::exception& e) {
    NetworkLog::Warning(std::string("Error!!! Exception = ") + e.what());
  }
}

void Channel::OnConnected(const std::shared_ptr<Connection>& c, const host::SocketError& e) {
  if (e.aborted || !IsCurrent(c)) return;  // closed or replaced meanwhile
  if (e) {
    DeactivateIf(c);
    RaiseError(NetworkErrorCode::ConnectError, e.message);
    return;
  }
  {
    std::lock_guard lock(m_SocketLock);
    // Checked again because the channel may have been closed or reconnected since the test at the
    // top; m_Active must not be set for a connection that is gone.
    if (m_Socket != c) return;
    m_Active = true;
  }
  {
    std::lock_guard lock(m_HeartBeatState.Lock());
    m_HeartBeatState.Reset(true);
  }
  // The connected hook runs before the first receive is started, so the user hears of the
  // connection before any of its packets.
  CallHook(&Hooks::NetworkChannelConnected, *this, c->userData);
  BeginReceive(c);
}

// A null argument matches whatever connection is current. When there is none, or a different one,
// nothing is changed.
bool Channel::CloseIf(const std::shared_ptr<Connection>& c) {
  std::shared_ptr<Connection> closing;
  {
    std::lock_guard socketLock(m_SocketLock);
    if (!m_Socket || (c && m_Socket != c)) return false;
    std::lock_guard queueLock(m_queueLock);
    closing = std::move(m_Socket);
    // Moving the generation on makes Enqueue discard batches still arriving from the old socket,
    // and makes a Deliver in progress stop before its next entry.
    m_queueGeneration = ++m_generation;
    m_queue.clear();
    m_spare.clear();
    m_queued = 0;
    m_queuedBytes = 0;
    m_pausedReceive.reset();
    m_closeAfterDrain.reset();
    m_closePending = false;
    m_Active = false;
  }
  // Done after both locks are released; the local handle keeps the connection alive until the
  // close is finished.
  closing->socket->Close();  // shuts down both ways; failures are ignored
  return true;
}

void Channel::Close() {
  CloseIf(nullptr);
}

// Copies the bytes, since the send finishes later and the caller may reuse its buffer as soon as
// this returns. The rvalue overload takes the caller's vector over instead.
void Channel::Send(std::span<const uint8_t> buffer, std::any userData) {
  SendBytes(std::vector<uint8_t>(buffer.begin(), buffer.end()), std::move(userData));
}

void Channel::Send(std::vector<uint8_t>&& buffer, std::any userData) {
  SendBytes(std::move(buffer), std::move(userData));
}

void Channel::Send(std::span<const uint8_t> buffer, size_t offset, size_t size, std::any userData) {
  // Written as a subtraction because offset + size could wrap around. With a buffer of 10 and
  // offset 4, size 6 passes and size 7 throws; offset 10 with size 0 is a valid empty range.
  if (offset > buffer.size() || size > buffer.size() - offset)
    throw std::out_of_range("Send range " + std::to_string(offset) + "+" + std::to_string(size) +
                            " lies outside a buffer of " + std::to_string(buffer.size()));
  Send(buffer.subspan(offset, size), std::move(userData));
}

void Channel::SendBytes(std::vector<uint8_t> bytes, std::any userData) {
  auto c = Current();
  // With no connection the failure is reported through the error hook alone and the call returns
  // normally, unlike the failed start below, which also throws.
  if (!c) {
    RaiseError(NetworkErrorCode::SocketError, "You must connect first");
    return;
  }
  std::weak_ptr<Channel> weak = weak_from_this();
  // Shared, so that copying the callback copies a pointer and not the user's data.
  auto data = std::make_shared<std::any>(std::move(userData));
  bool started = c->socket->AsyncSend(
      std::move(bytes), [weak, c, data](size_t sent, const host::SocketError& e) {
        auto self = weak.lock();
        if (!self || e.aborted) return;  // the socket was closed meanwhile
        if (e) {
          // A failed send on a connection that has been replaced or closed is not reported, as it
          // says nothing about the current one.
          if (!self->IsCurrent(c)) return;
          self->DeactivateIf(c);
          self->RaiseError(NetworkErrorCode::SendError, e.message);
          return;
        }
        self->CallHook(&Hooks::NetworkChannelSended, *self, static_cast<int>(sent), *data);
      });
  if (started) return;
  // A completion closed the socket between the look-up and the send: a send error, and the
  // caller hears of it too.
  const std::string why = "The socket was closed before the send started";
  DeactivateIf(c);
  RaiseError(NetworkErrorCode::SendError, why);
  ThrowNetworkMisuse(why);
}

void Channel::SendPacket(const std::any& packet, std::any userData) {
  if (!packet.has_value()) {
    RaiseError(NetworkErrorCode::SendError, "Packet is  null");
    return;
  }
  std::vector<uint8_t> bytes;
  try {
    bytes = m_NetworkChannelHelper->Serialize(packet);
  } catch (const std::exception& e) {
    m_Active = false;
    RaiseError(NetworkErrorCode::SerializeError, e.what());
    return;
  }
  // An empty result is reported as a serialize error but leaves m_Active as it was, whereas an
  // exception from Serialize clears it.
  if (bytes.empty()) {
    RaiseError(NetworkErrorCode::SerializeError, "Serialize packet is invalid");
    return;
  }
  SendBytes(std::move(bytes), std::move(userData));
}

bool Channel::Enqueue(const std::shared_ptr<Connection>& c, ReceiveBatch& batch, size_t bytes) {
  if (batch.entries.empty()) return false;
  bool pause = false;
  {
    std::lock_guard lock(m_queueLock);
    // The generation is compared under the queue lock, which Connect and CloseIf also hold when
    // they change it, so no batch of an old connection can slip in after the queue was cleared.
    if (c->generation == m_queueGeneration) {
      m_queued += batch.entries.size();
      m_queue.push_back(std::move(batch));
      batch = {};
      m_queuedBytes += bytes;
      // The batch that reaches the bound is still queued; just the next read is held back. With
      // the default bound of 8388608, 8380000 bytes waiting plus a batch of 10000 gives 8390000
      // and pauses.
      if (m_queuedBytes >= m_maxQueuedBytes) {
        m_pausedReceive = c;
        pause = true;
      }
    }  // else from a socket that has since been replaced: cleared below
    // After the hand-over the batch has no storage, so a drained one is reused if there is any. A
    // rejected batch kept its storage and needs no replacement.
    if (batch.entries.capacity() == 0 && !m_spare.empty()) {
      batch = std::move(m_spare.back());
      m_spare.pop_back();
    }
  }
  // What the main thread left in a drained batch is released here, after the lock, so the
  // memory goes back to the thread that allocated it.
  batch.Clear();
  return pause;
}

// Packets that a running drain has already taken out of the queue are no longer counted.
size_t Channel::QueuedPacketCount() const {
  std::lock_guard lock(m_queueLock);
  return m_queued.load();
}

bool Channel::Deliver(ReceiveBatch& batch, uint64_t generation) {
  IPacketHandler* handler = nullptr;
  int handlerId = 0;
  const uint8_t* bytes = batch.bytes.data();
  const uint8_t* block = batch.block ? batch.block->data() : nullptr;
  KVL::Network::PacketHeader header;
  for (const auto& e : batch.entries) {
    // Read before each entry, so when a handler closes or reconnects, the rest of the batch is
    // dropped and false tells Update to abandon the remaining batches too.
    if (m_queueGeneration.load() != generation) return false;
    // For the helper's objects bodyOffset is an index into packets, not a byte offset, and the id
    // comes from the object itself.
    auto* packet = e.helper ? &batch.packets[e.bodyOffset] : nullptr;
    const int id = packet ? (*packet)->Id() : e.id;
    // The last handler is remembered, so a run of packets with one id costs a single map look-up:
    // ids 5, 5, 5, 7 need two.
    if (!handler || handlerId != id) {
      auto it = m_handlers.find(id);
      if (it == m_handlers.end())
        ThrowNetworkMisuse("Event '" + std::to_string(id) + "' not allow no handler.");
      handler = it->second.get();
      handlerId = id;
    }
    if (packet) {
      handler->Receive(this, ReceivedPacket(id, nullptr, {}, false, *packet));
    } else {
      ReceiveBatch::Decode(e, header);
      // Objects made for this handler are the main thread's to release, after the call.
      std::shared_ptr<Packet> made;
      handler->Receive(
          this,
          ReceivedPacket(id, &header, {(e.inBlock ? block : bytes) + e.bodyOffset, e.bodyLength},
                         e.hasBody, made));
    }
  }
  return true;
}

size_t Channel::QueuedBytes() const {
  std::lock_guard lock(m_queueLock);
  return m_queuedBytes;
}

void Channel::Update(float /*elapseSeconds*/, float realElapseSeconds) {
  // Active implies a socket: both change together under the socket lock.
  if (!m_Active.load()) return;

  // Only the packets queued when the drain starts: a flooding peer cannot keep the main thread
  // in here, and a handler that closes or reconnects stops delivery of the old socket's rest.
  bool drained = false;
  if (m_queued.load() > 0) {
    std::vector<ReceiveBatch> batches;
    uint64_t generation;
    std::shared_ptr<Connection> paused;
    {
      std::lock_guard lock(m_queueLock);
      // Swapping takes the whole queue in one short locked step, so the handlers run without the
      // lock and the socket thread can queue new batches meanwhile.
      batches.swap(m_queue);
      m_queued = 0;
      m_queuedBytes = 0;
      generation = m_queueGeneration;
      paused = std::move(m_pausedReceive);
      m_draining = true;
    }
    // The queue is empty again: a receive that stopped at the bound reads on.
    if (paused && IsCurrent(paused)) BeginReceive(paused);
    for (auto& b : batches)
      if (!Deliver(b, generation)) break;
    // Drained batches go back for the socket thread to fill again; a few are kept at most.
    // Emptied here while they are in this thread's cache, unless the socket thread's own
    // objects are in them.
    for (auto& b : batches)
      if (b.packets.empty()) b.Clear();
    std::lock_guard lock(m_queueLock);
    for (auto& b : batches) {
      if (m_spare.size() >= ReceiveBatch::kSpareBatches) break;
      // Batches not put back, because their byte storage has grown past the limit or enough spares
      // exist, are freed when the local vector goes out of scope, after the lock is released.
      if (b.bytes.capacity() <= ReceiveBatch::kKeptBytes) m_spare.push_back(std::move(b));
    }
    m_draining = false;
    drained = true;
  }
  // An idle frame takes no lock: the socket thread is not slowed by a main thread that polls.
  std::shared_ptr<Connection> closed;
  if (drained || m_closePending.load()) {
    std::lock_guard lock(m_queueLock);
    m_draining = false;  // also after a handler threw out of the last drain
    // More batches may have arrived while the handlers ran. In that case the close stays pending
    // and a later Update tries again once the queue is empty.
    if (m_closeAfterDrain && m_queue.empty()) {
      closed = std::move(m_closeAfterDrain);
      m_closePending = false;
    }
  }
  // If a handler has already closed or replaced that connection, CloseIf returns false and no
  // error is raised.
  if (closed && CloseIf(closed))
    RaiseError(NetworkErrorCode::ReceiveError, "Connection closed by the peer");

  float interval = m_HeartBeatInterval.load();
  if (interval <= 0) return;
  bool due = false;
  int missCount = 0;
  {
    std::lock_guard lock(m_HeartBeatState.Lock());
    auto& hb = m_HeartBeatState;
    hb.SetHeartBeatElapseSeconds(hb.HeartBeatElapseSeconds() + realElapseSeconds);
    if (hb.HeartBeatElapseSeconds() >= interval) {
      due = true;
      // The hook gets the count from before this beat. With an interval of 30 and no reset in
      // between, the first beat sees 0 and raises nothing, the second reports 1 and the third 2.
      missCount = hb.MissHeartBeatCount();
      // Starts again from zero without carrying the excess over: reaching 30.4 with an interval of
      // 30 drops the 0.4.
      hb.SetHeartBeatElapseSeconds(0);
      hb.SetMissHeartBeatCount(missCount + 1);
    }
  }
  if (!due) return;
  // Called after the heartbeat lock is released, so the helper and the hook may take it again. The
  // miss is reported only if the helper says that the heartbeat was sent.
  if (m_NetworkChannelHelper->SendHeartBeat() && missCount > 0) {
    CallHook(&Hooks::NetworkChannelMissHeartBeat, *this, missCount);
  }
}

void Channel::Shutdown() {
  Close();
  {
    // Close returns early when there is no connection, so the queue state is cleared here as well.
    std::lock_guard lock(m_queueLock);
    m_queue.clear();
    m_spare.clear();
    m_queued = 0;
    m_queuedBytes = 0;
    m_pausedReceive.reset();
    m_closeAfterDrain.reset();
    m_closePending = false;
  }
  m_handlers.clear();
  if (m_NetworkChannelHelper) m_NetworkChannelHelper->Shutdown();
}

void Channel::Dispose() {
  // The exchange lets just the first call through, so an explicit Dispose followed by the
  // destructor closes once.
  if (m_Disposed.exchange(true)) return;
  Close();
}

}  // namespace QuarnFramework::Network
