/*
 * Checks the recording doubles for the web view, crash reporter and plugin. Calls made by the host
 * code are logged as text, while Complete, Fail and RequestClose play the part of the platform and
 * run the hooks a test has set. The crash reporter is reached through a static current instance.
 */
#include "host/device/WebView.h"

#include <gtest/gtest.h>

#include "host/device/CrashReporter.h"
#include "host/device/DevicePlugin.h"

namespace {

TEST(RecordingWebView, RecordsCallsAndRaisesNotices) {
  host::RecordingWebView view;
  std::string completed;
  int failed = 0;
  view.OnNavigationCompleted = [&](host::WebView&, const std::string& url) { completed = url; };
  view.OnNavigationFailed = [&](host::WebView&, int code, const std::string&) { failed = code; };
  view.Init(0, 30, 0, 30, 0, 0);
  view.Navigate("http://a/");
  view.Show();
  view.Complete("http://a/done");
  view.Fail(404, "http://a/x");
  view.Destroy();
  EXPECT_EQ("http://a/done", completed);
  EXPECT_EQ(404, failed);
  EXPECT_TRUE(view.IsDestroyed());
  // Complete and Fail leave no entry, because they simulate events coming from the view. Navigate
  // is logged with its address, Init without its numbers.
  EXPECT_EQ((std::vector<std::string>{"Init", "Navigate http://a/", "Show", "Destroy"}),
            view.Calls());
}

TEST(RecordingWebView, CloseRequestTakesTheHookedAnswer) {
  host::RecordingWebView view;
  // With no hook set, closing is allowed; once set, the hook's return value decides.
  EXPECT_TRUE(view.RequestClose());
  view.OnClose = [](host::WebView&) { return false; };
  EXPECT_FALSE(view.RequestClose());
}

TEST(CrashReporter, DefaultIsRecordingAndResetKeepsOne) {
  // Setting null does not leave the current reporter null: a recording one takes its place, so
  // Current can still be used.
  host::CrashReporter::SetCurrent(nullptr);
  auto rec =
      std::dynamic_pointer_cast<host::RecordingCrashReporter>(host::CrashReporter::Current());
  ASSERT_TRUE(rec);
  rec->Log(3, "w");
  EXPECT_EQ(3, rec->Lines().at(0).level);
}

TEST(RecordingPlugin, KnowsOnlyItsClassAndClipboardMethod) {
  host::RecordingPlugin plugin("com.x.Plugin");
  EXPECT_TRUE(plugin.CallOnInstance("com.x.Plugin", "CopyTextToClipboard", "hi"));
  EXPECT_EQ("hi", plugin.Clipboard());
  // A wrong class or an unknown method is reported by a false return, so the caller can tell that
  // nothing handled the call.
  EXPECT_FALSE(plugin.CallOnInstance("com.y.Other", "CopyTextToClipboard", "x"));
  EXPECT_FALSE(plugin.CallOnInstance("com.x.Plugin", "Nope", "x"));
}

}  // namespace
