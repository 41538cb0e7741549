#include "maps/war/InputFieldCallBack.h"

#include <gtest/gtest.h>

#include "tests/maps/MapScriptFixture.h"

namespace {

class InputFieldCallBackTest : public kvltest::MapScriptFixture {};

TEST_F(InputFieldCallBackTest, CallsTheConfiguredFunctionsOnlyWithAFieldAndBothNames) {
  auto go = host::GameObject::Create("field");
  auto cb = go->AddComponent<InputFieldCallBack>();
  cb->ValueChange1 = "UIWarMapWnd";
  cb->ValueChange2 = "Changed";
  cb->ValeEnd1 = "UIWarMapWnd";
  cb->ValueChange();  // no field yet
  auto field = go->AddComponent<host::InputField>();
  engine.Frame(0.02);  // first frame: the field of its own object is taken
  ASSERT_EQ(field, cb->mInputField);
  cb->ValueChange();
  cb->ValueEnd();  // the end function name is unset
  cb->ValeEnd2 = "Ended";
  cb->ValueEnd();
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.Changed()", "UIWarMapWnd.Ended()"}), Calls());
}

}  // namespace
