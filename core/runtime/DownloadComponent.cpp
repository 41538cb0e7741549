// Start-up and event forwarding of the download service.
#include "core/runtime/DownloadComponent.h"

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ReferencePool.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

namespace D = QuarnFramework::Download;
using QuarnFramework::Utility::Text;

// Connects the download module to the engine in two steps. Awake fetches the manager, subscribes
// to its four notifications and passes on the flush size and timeout; Start then builds the helper
// objects and registers each one with the manager. From then on a notification goes through
// Forward, which copies it into a pooled event and fires it on the event component. The fields
// declared here supply the values that both steps read.
void DownloadComponent::DeclareFields(host::FieldBuilder<DownloadComponent>& f) {
  f.Field("m_DownloadAgentHelperTypeName", &DownloadComponent::m_DownloadAgentHelperTypeName)
      .Field("m_DownloadAgentHelperCount", &DownloadComponent::m_DownloadAgentHelperCount)
      .Field("m_Timeout", &DownloadComponent::m_Timeout)
      .Field("m_FlushSize", &DownloadComponent::m_FlushSize)
      .Field("m_InstanceRoot", &DownloadComponent::m_InstanceRoot);
}

// E is the engine event to fire and C the module's notification. The definition can stay in this
// source file because only the handlers set up in Awake use it.
template <class E, class C>
void DownloadComponent::Forward(const C& e) {
  auto events = GameEntry::GetComponent<EventComponent>();
  // Without an event component the notification is dropped silently.
  if (!events) return;
  auto args = QuarnFramework::ReferencePool::Acquire<E>();
  args->SerialId = e.SerialId;
  args->DownloadPath = e.DownloadPath;
  args->DownloadUri = e.DownloadUri;
  // Decided at compile time, since a failure carries ErrorMessage where the other three carry
  // CurrentLength; a plain if would not compile for either kind.
  if constexpr (std::is_same_v<C, D::DownloadFailureEventArgs>)
    args->ErrorMessage = e.ErrorMessage;
  else
    args->CurrentLength = e.CurrentLength;
  args->UserData = e.UserData;
  events->Fire(nullptr, args);
}

void DownloadComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  m_DownloadManager = QuarnFramework::QuarnFrameworkEntry::GetModule<D::IDownloadManager>();
  if (!m_DownloadManager) {
    QuarnFramework::Log::Fatal("Download manager is invalid.");
    return;
  }
  m_DownloadManager->AddDownloadStart(QuarnFramework::EventHandler<D::DownloadStartEventArgs>(
      this, 1, [this](const auto&, const auto& e) { Forward<DownloadStartEventArgs>(e); }));
  m_DownloadManager->AddDownloadUpdate(QuarnFramework::EventHandler<D::DownloadUpdateEventArgs>(
      this, 2, [this](const auto&, const auto& e) { Forward<DownloadUpdateEventArgs>(e); }));
  m_DownloadManager->AddDownloadSuccess(QuarnFramework::EventHandler<D::DownloadSuccessEventArgs>(
      this, 3, [this](const auto&, const auto& e) { Forward<DownloadSuccessEventArgs>(e); }));
  m_DownloadManager->AddDownloadFailure(QuarnFramework::EventHandler<D::DownloadFailureEventArgs>(
      this, 4, [this](const auto&, const auto& e) { Forward<DownloadFailureEventArgs>(e); }));
  m_DownloadManager->SetFlushSize(m_FlushSize);
  m_DownloadManager->SetTimeout(m_Timeout);
}

void DownloadComponent::Start() {
  // Awake has already logged the missing manager.
  if (!m_DownloadManager) return;
  if (!GameEntry::GetComponent<EventComponent>()) {
    QuarnFramework::Log::Fatal("Event component is invalid.");
    return;
  }
  // A root that is already set is used as it stands, with its own parent and scale.
  if (!m_InstanceRoot) {
    m_InstanceRoot = host::GameObject::Create("Download Agent Instances");
    m_InstanceRoot->GetTransform()->SetParent(GetGameObject()->GetTransform());
    m_InstanceRoot->GetTransform()->SetLocalScale({1, 1, 1});
  }
  // A count of 3 makes helpers 0, 1 and 2; zero or less makes none.
  for (int i = 0; i < m_DownloadAgentHelperCount; ++i) {
    auto object = host::GameObject::Create(Text::Format("Download Agent Helper - {0}", i));
    auto component = object->AddComponent(m_DownloadAgentHelperTypeName);
    auto helper = std::dynamic_pointer_cast<D::IDownloadAgentHelper>(component);
    // Null when the type name yields no component or one that is not a download helper. The
    // half-built object is destroyed and the loop ends, but helpers added before it stay
    // registered: a failure at index 1 leaves one agent.
    if (!helper) {
      QuarnFramework::Log::Error("Can not create download agent helper.");
      host::Object::Destroy(object);
      return;
    }
    object->GetTransform()->SetParent(m_InstanceRoot->GetTransform());
    // Set after the parenting, because a local scale is relative to the parent.
    object->GetTransform()->SetLocalScale({1, 1, 1});
    m_DownloadManager->AddDownloadAgentHelper(helper);
  }
}

}  // namespace HostQuarnFramework::Runtime
