// Finite-state machines over an owner type: states by class, the current state and its time,
// named data values and events routed to the current state.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/EventHandler.h"
#include "core/FsmBase.h"
#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Fsm {

// Runs one owner object through a set of states, where at most one state is current.
// Fsm<T>::Create builds the machine and initialises its states, Start enters the first one, and
// Update and FireEvent then reach the current state alone. A state works through the hooks it
// overrides and the handlers it subscribes, and moves the machine on with its own ChangeState.
// Values that must outlive a single state go into the machine's named data, which the states
// share. Shutdown leaves the current state, destroys all of them and ends the machine for good.
template <class T>
class FsmState;

template <class T>
class IFsm {
 public:
  virtual ~IFsm() = default;
  virtual const std::string& Name() const = 0;
  virtual T* Owner() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual FsmState<T>* CurrentState() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Start(const Type& stateType) = 0;
  virtual bool HasState(const Type& stateType) const = 0;
  virtual FsmState<T>* GetState(const Type& stateType) const = 0;
  virtual std::vector<FsmState<T>*> GetAllStates() const = 0;
  // Runs the handlers before it returns; nothing is queued.
  virtual void FireEvent(const Sender& sender, int eventId, const std::any& userData = {}) = 0;
  virtual bool HasData(const std::string& name) const = 0;
  virtual std::any GetData(const std::string& name) const = 0;
  virtual void SetData(const std::string& name, std::any data) = 0;
  virtual bool RemoveData(const std::string& name) = 0;

  template <class S>
  void Start() {
    Start(Type::Of<S>());
  }
  template <class S>
  bool HasState() const {
    return HasState(Type::Of<S>());
  }
  template <class S>
  S* GetState() const {
    // The cast is unchecked and relies on the lookup having matched the state's class; a missing
    // state stays null.
    return static_cast<S*>(GetState(Type::Of<S>()));
  }
  template <class D>
  D GetData(const std::string& name) const {
    // The type must match the stored one exactly: after storing the int 3, asking for float throws
    // std::bad_any_cast. A name without a value throws as well, because the lookup returns an
    // empty any.
    return std::any_cast<D>(GetData(name));
  }
};

template <class T>
class Fsm;

// One state of a machine. The hooks are protected, so code outside drives a state only through its
// machine.
template <class T>
class FsmState {
 public:
  using FsmEventHandler =
      std::function<void(IFsm<T>& fsm, const Sender& sender, const std::any& userData)>;

  virtual ~FsmState() = default;

 protected:
  virtual void OnInit(IFsm<T>& /*fsm*/) {}
  virtual void OnEnter(IFsm<T>& /*fsm*/) {}
  virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
  // An override that skips this base version keeps its handlers, and whatever they capture, until
  // the state object itself is gone.
  virtual void OnDestroy(IFsm<T>& /*fsm*/) { m_EventHandlers.clear(); }

  template <class S>
  void ChangeState(IFsm<T>& fsm) {
    ChangeState(fsm, Type::Of<S>());
  }
  void ChangeState(IFsm<T>& fsm, const Type& stateType) {
    // Changing state is not part of IFsm<T>, so the concrete machine has to be recovered first;
    // another implementation of the interface is refused.
    auto* machine = dynamic_cast<Fsm<T>*>(&fsm);
    if (machine == nullptr) throw QuarnFrameworkException("FSM is invalid");
    machine->ChangeState(stateType);
  }

  // Handlers of one id run in the order they were added, and leaving the state does not remove
  // them. One added in OnEnter and not removed in OnLeave would run twice per event on the second
  // visit.
  void SubscribeEvent(int eventId, FsmEventHandler handler) {
    if (!handler) throw QuarnFrameworkException("Event handler is invalid.");
    m_EventHandlers[eventId].push_back(std::move(handler));
  }
  // Drops every handler of the id, since std::function objects cannot be compared to find a single
  // one.
  void UnsubscribeEvents(int eventId) { m_EventHandlers.erase(eventId); }

  void OnEvent(IFsm<T>& fsm, const Sender& sender, int eventId, const std::any& userData) {
    auto it = m_EventHandlers.find(eventId);
    if (it == m_EventHandlers.end()) return;
    // The copy lets a handler subscribe or unsubscribe without disturbing this loop; such changes
    // count from the next event. The remaining handlers still run after one of them has changed
    // the state.
    auto handlers = it->second;
    for (const auto& h : handlers) h(fsm, sender, userData);
  }

 private:
  // Lets the machine call the protected hooks and OnEvent.
  friend class Fsm<T>;
  std::map<int, std::vector<FsmEventHandler>> m_EventHandlers;
};

// The concrete machine. FsmBase is the view the module stores without knowing T, and IFsm<T> is
// the view that states and callers use.
template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
 public:
  using StatePtr = std::shared_ptr<FsmState<T>>;

  // Checks the arguments and runs every state's OnInit.
  static std::shared_ptr<Fsm<T>> Create(std::string name, T* owner, std::vector<StatePtr> states) {
    if (owner == nullptr) throw QuarnFrameworkException("FSM owner is invalid.");
    if (states.empty()) throw QuarnFrameworkException("FSM states is invalid.");
    auto fsm = std::shared_ptr<Fsm<T>>(new Fsm<T>(std::move(name), owner));
    for (auto& state : states) {
      if (!state) throw QuarnFrameworkException("FSM states is invalid.");
      // typeid on a reference to a polymorphic object gives its real class, so two objects of one
      // class collide here even though both arrive as FsmState<T>.
      const FsmState<T>& s = *state;
      std::type_index id(typeid(s));
      if (fsm->m_States.count(id))
        throw QuarnFrameworkException(Utility::Text::Format(
            "FSM '{0}' state '{1}' is already exist" + std::string(173, ' ') + ".", fsm->FullName(),
            FullTypeNameOf(typeid(s))));
      fsm->m_States.emplace(id, state);
      fsm->m_StateOrder.push_back(state.get());
    }
    // Runs only after all states are registered, so an OnInit can already find any other state
    // with GetState.
    for (auto* state : fsm->m_StateOrder) state->OnInit(*fsm);
    fsm->m_IsDestroyed = false;
    return fsm;
  }

  const std::string& Name() const override { return FsmBase::Name(); }
  const Type& OwnerType() const override { return Type::Of<T>(); }
  T* Owner() const override { return m_Owner; }
  int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
  bool IsRunning() const override { return m_CurrentState != nullptr; }
  bool IsDestroyed() const override { return m_IsDestroyed; }
  FsmState<T>* CurrentState() const override { return m_CurrentState; }
  std::string CurrentStateName() const override {
    if (!m_CurrentState) return {};
    const FsmState<T>& s = *m_CurrentState;
    return FullTypeNameOf(typeid(s));
  }
  float CurrentStateTime() const override { return m_CurrentStateTime; }

  void Start(const Type& stateType) override {
    // A second Start would enter a new state without leaving the old one; ChangeState is the way
    // to move on.
    if (IsRunning()) throw QuarnFrameworkException("FSM is running, can not start again.");
    FsmState<T>* state = GetState(stateType);
    if (state == nullptr)
      throw QuarnFrameworkException(
          Utility::Text::Format("FSM '{0}' can not start state '{1}' which is not exist.",
                                FullName(), stateType.FullName()));
    // Time and current state are set before OnEnter, which may therefore read them or change state
    // at once.
    m_CurrentStateTime = 0;
    m_CurrentState = state;
    m_CurrentState->OnEnter(*this);
  }

  bool HasState(const Type& stateType) const override { return m_States.count(stateType.Id()) > 0; }
  FsmState<T>* GetState(const Type& stateType) const override {
    auto it = m_States.find(stateType.Id());
    return it == m_States.end() ? nullptr : it->second.get();
  }
  std::vector<FsmState<T>*> GetAllStates() const override { return m_StateOrder; }
  using IFsm<T>::Start;
  using IFsm<T>::HasState;
  using IFsm<T>::GetState;
  using IFsm<T>::GetData;

  void FireEvent(const Sender& sender, int eventId, const std::any& userData = {}) override {
    if (m_CurrentState == nullptr) throw QuarnFrameworkException("Current state is invalid.");
    m_CurrentState->OnEvent(*this, sender, eventId, userData);
  }

  bool HasData(const std::string& name) const override {
    CheckDataName(name);
    return m_Datas.count(name) > 0;
  }
  std::any GetData(const std::string& name) const override {
    CheckDataName(name);
    auto it = m_Datas.find(name);
    // A missing name gives an empty any, not an exception; HasData tells it apart from a stored
    // empty value.
    return it == m_Datas.end() ? std::any() : it->second;
  }
  void SetData(const std::string& name, std::any data) override {
    CheckDataName(name);
    m_Datas[name] = std::move(data);
  }
  bool RemoveData(const std::string& name) override {
    CheckDataName(name);
    return m_Datas.erase(name) > 0;
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (m_CurrentState == nullptr) return;
    // The time is advanced first, so with frames of 0.25 seconds the state reads 0.25 in its first
    // OnUpdate and 0.5 in its second. It counts elapseSeconds, not the real time.
    m_CurrentStateTime += elapseSeconds;
    m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  void Shutdown() override {
    // Makes a repeated call harmless, so the hooks do not run twice.
    if (m_IsDestroyed) return;
    if (m_CurrentState) {
      // The true flag tells the state that the machine is ending and no other state will follow.
      m_CurrentState->OnLeave(*this, true);
      m_CurrentState = nullptr;
    }
    for (auto* state : m_StateOrder) state->OnDestroy(*this);
    // The raw pointers go before the map that owns the states. With the map empty, a later Start
    // finds no state and throws.
    m_StateOrder.clear();
    m_States.clear();
    m_Datas.clear();
    m_CurrentStateTime = 0;
    m_IsDestroyed = true;
  }

  void ChangeState(const Type& stateType) {
    if (m_CurrentState == nullptr) throw QuarnFrameworkException("Current state is invalid.");
    // The target is looked up before anything changes, so an unknown type leaves the machine in
    // its current state. Naming the current state is allowed and makes it leave and enter again.
    FsmState<T>* state = GetState(stateType);
    if (state == nullptr)
      throw QuarnFrameworkException(
          Utility::Text::Format("FSM '{0}' can not change state to '{1}' which is not exist.",
                                FullName(), stateType.FullName()));
    // OnLeave still sees the old state and its time: after 2.5 seconds it reads 2.5, while OnEnter
    // below reads 0.
    m_CurrentState->OnLeave(*this, false);
    m_CurrentStateTime = 0;
    m_CurrentState = state;
    m_CurrentState->OnEnter(*this);
  }

 private:
  Fsm(std::string name, T* owner) : FsmBase(std::move(name)), m_Owner(owner) {}

  static void CheckDataName(const std::string& name) {
    if (name.empty()) throw QuarnFrameworkException("Data name is invalid.");
  }

  // Borrowed: the machine does not delete the owner, which must stay alive as long as the states
  // use it.
  T* m_Owner;
  // Owns the states, keyed by their real class.
  std::map<std::type_index, StatePtr> m_States;
  // The same states in the order they were passed in, which OnInit and OnDestroy follow; the map's
  // own order says nothing about it.
  std::vector<FsmState<T>*> m_StateOrder;
  std::map<std::string, std::any> m_Datas;
  FsmState<T>* m_CurrentState = nullptr;
  float m_CurrentStateTime = 0;
  // True until Create has finished, so a machine still running its OnInit calls counts as
  // destroyed.
  bool m_IsDestroyed = true;
};

}  // namespace QuarnFramework::Fsm
