/*
 * Runs the privacy consent dialog by pressing its buttons by name on a small object tree built in
 * SetUp. Accepting stores the consent and goes on to the updater, while declining first opens a
 * confirmation, from which the player can go back or quit. Calls to the root hooks are collected
 * in one event list, so a test can check both what happened and what did not. The tree must be
 * complete before InitData binds the buttons.
 */
#include "platform/UIPrivacyBySDK.h"

#include "host/system/Application.h"
#include "platform/PlatformFixture.h"
#include "platform/PlatformStore.h"

namespace {

class UIPrivacyBySDKTest : public platformtest::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    dialogObject = host::GameObject::Create("UIPrivacyBySDK");
    // Creates a named child under the given parent. The names matter, because Press finds a button
    // by the same name.
    auto add = [&](const std::string& name, const std::shared_ptr<host::GameObject>& parent) {
      auto go = host::GameObject::Create(name);
      go->GetTransform()->SetParent(parent->GetTransform(), false);
      return go;
    };
    auto show = add("PrivacyShow1", dialogObject);
    auto confirm = add("Confirm", dialogObject);
    for (const char* n :
         {"BtnPrivacyNo", "BtnPrivacyYes", "BtnPrivacy1", "BtnPrivacy2", "BtnClosePrivacyShow"})
      add(n, show);
    add("BtnCancelConfirm", confirm);
    add("BtnSureConfirm", confirm);
    confirm->SetActive(false);  // its buttons are inactive until a refusal
    dialog = dialogObject->AddComponent<UIPrivacyBySDK>();
    dialog->PrivacyShow1 = show;
    dialog->Confirm = confirm;
    auto& root = KVL::Platform::PlatformRoot::Current();
    root.appUpdater1 = [this] {
      // The stored consent is read at the moment the updater is called. Had the dialog called the
      // hook before saving, the event would lack "Yes" and the order mistake would show.
      events.push_back("AppUpdater1:" + KVL::Platform::GetSetting("canshowTips"));
    };
    root.closeApp = [this] { events.push_back("CloseApp"); };
    KVL::Platform::PlatformSettings::Current().userAgreementUrl = "https://site/yhfw.html";
    KVL::Platform::PlatformSettings::Current().privacyPolicyUrl = "https://site/privacy.html";
    dialog->InitData();
  }
  // Settings and opened addresses are process-wide, so they are cleared before the base fixture is
  // torn down.
  void TearDown() override {
    KVL::Platform::PlatformSettings::Current() = {};
    host::Application::Reset();
    PlatformFixture::TearDown();
  }
  std::shared_ptr<host::GameObject> dialogObject;
  std::shared_ptr<UIPrivacyBySDK> dialog;
  std::vector<std::string> events;
};

TEST_F(UIPrivacyBySDKTest, AcceptStoresConsentBeforeTheUpdateWindow) {
  dialog->InitData();  // a second bind changes nothing
  // Five buttons under the first panel and two under the inactive confirmation make 7, so binding
  // has to include inactive children and a second bind must not add entries.
  EXPECT_EQ(7u, dialog->mButtonDic.size());
  ASSERT_TRUE(dialog->Press("BtnPrivacyYes"));
  EXPECT_EQ((std::vector<std::string>{"AppUpdater1:Yes"}), events);
}

TEST_F(UIPrivacyBySDKTest, DeclineThenCancelLeavesEverythingAsItWas) {
  dialog->Press("BtnPrivacyNo");
  EXPECT_TRUE(dialog->Confirm->ActiveSelf());
  dialog->Press("BtnCancelConfirm");
  EXPECT_FALSE(dialog->Confirm->ActiveSelf());
  EXPECT_TRUE(events.empty());
  // The key must be absent, not merely different from "Yes", so a cancelled refusal leaves no
  // trace of a decision.
  EXPECT_FALSE(KVL::Platform::HasSetting("canshowTips"));
}

TEST_F(UIPrivacyBySDKTest, ConfirmedDeclineQuits) {
  dialog->Press("BtnPrivacyNo");
  dialog->Press("BtnSureConfirm");
  EXPECT_EQ((std::vector<std::string>{"CloseApp"}), events);
  // Quitting stores no answer either.
  EXPECT_FALSE(KVL::Platform::HasSetting("canshowTips"));
}

TEST_F(UIPrivacyBySDKTest, PageButtonsOpenPagesAndKeepTheDialog) {
  dialog->Press("BtnPrivacy1");
  dialog->Press("BtnPrivacy2");
  EXPECT_EQ((std::vector<std::string>{"https://site/yhfw.html", "https://site/privacy.html"}),
            host::Application::OpenedURLs());
  // Opening a page must not count as an answer: the panel stays up until its own close button
  // hides it, and even that triggers neither the updater nor quitting.
  EXPECT_TRUE(dialog->PrivacyShow1->ActiveSelf());
  dialog->Press("BtnClosePrivacyShow");
  EXPECT_FALSE(dialog->PrivacyShow1->ActiveSelf());
  EXPECT_TRUE(events.empty());
}

}  // namespace
