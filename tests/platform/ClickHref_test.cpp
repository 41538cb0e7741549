/*
 * Covers link clicks that call script functions, copying text to the clipboard, and the window
 * title hooks. For clicks, a fake label passes the name and id to the registered components, and
 * the test reads which script functions were called. The copy test swaps the current device plugin
 * to see how the system clipboard and the plugin depend on each other.
 */
#include "platform/ClickHref.h"

#include <map>

#include "host/device/DevicePlugin.h"
#include "host/system/Application.h"
#include "platform/PlatformFixture.h"
#include "platform/UICopyToClipboard.h"

namespace {

// A label that keeps one listener per owner, as the inline-text event does.
struct FakeLabel : IHrefLabel {
  std::map<const void*, Handler> handlers;
  // Handlers are keyed by owner, so adding again for the same owner replaces the earlier one.
  void AddHrefClick(const void* owner, Handler h) override { handlers[owner] = std::move(h); }
  void RemoveHrefClick(const void* owner) override { handlers.erase(owner); }
  void Click(const std::string& name, int id) {
    // Calls go through a copy, so a handler may add or remove listeners without upsetting the
    // loop.
    auto copy = handlers;
    for (auto& [o, h] : copy) h(name, id);
  }
};

class ClickHrefTest : public platformtest::PlatformFixture {};

TEST_F(ClickHrefTest, DisableEnableKeepsOneHandler) {
  auto label = std::make_shared<FakeLabel>();
  auto go = host::GameObject::Create("Label");
  auto href = std::make_shared<ClickHref>();
  href->_text = label;
  href->module = "Links";
  go->AttachComponent(href);
  href->SetEnabled(false);
  href->SetEnabled(true);
  label->Click("item", 5);
  EXPECT_EQ((std::vector<std::string>{"links|item|5"}), ScriptCalls());
}

TEST_F(ClickHrefTest, EmptyModuleCallsNothingAndChatVariantCallsChat) {
  auto label = std::make_shared<FakeLabel>();
  auto go = host::GameObject::Create("Label");
  auto href = std::make_shared<ClickHref>();
  // The module is left unset, so this component stays silent and the single recorded call comes
  // from the chat variant.
  href->_text = label;
  go->AttachComponent(href);
  auto chat = std::make_shared<ClickTest>();
  chat->_text = label;
  go->AttachComponent(chat);
  label->Click("n", 1);
  EXPECT_EQ((std::vector<std::string>{"chat|n|1"}), ScriptCalls());
}

TEST_F(ClickHrefTest, CopyReachesSystemClipboardAndPlugin) {
  auto plugin = std::make_shared<host::RecordingPlugin>(UICopyToClipboard::kPluginClass);
  host::DevicePlugin::SetCurrent(plugin);
  UICopyToClipboard copier;
  copier.CopyText("hello");
  EXPECT_EQ("hello", host::Application::Clipboard());
  EXPECT_EQ("hello", plugin->Clipboard());
  host::DevicePlugin::SetCurrent(std::make_shared<host::RecordingPlugin>("other.Class"));
  EXPECT_THROW(copier.CopyText("again"), std::runtime_error);
  // The system clipboard is written before the plugin fails, so it holds the new text even though
  // the call threw.
  EXPECT_EQ("again", host::Application::Clipboard());
  // With no plugin at all the copy must succeed, unlike with a plugin of the wrong class.
  host::DevicePlugin::SetCurrent(nullptr);
  EXPECT_NO_THROW(copier.CopyText("no plugin"));
  host::Application::Reset();
}

TEST_F(ClickHrefTest, WindowTitleHooksChangeNothing) {
  auto go = host::GameObject::Create("Title");
  auto title = go->AddComponent<ChangeWindowTitle>();
  EXPECT_EQ(title.get(), ChangeWindowTitle::Instance);
  ChangeWindowTitle::ChangeTitle();
  ChangeWindowTitle::ChangeTitle("x");
  ChangeWindowTitle::ChangeICON("i");
}

}  // namespace
