// The engine's services read from Lua: time, screen, input, application, ray casts and the log.
#include "host/input/Input.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

// Runs short Lua chunks against the bound engine tables and compares the returned values, joined
// by commas, with the expected text, while failing chunks are matched by their message. Host-side
// calls stage the state a chunk reads and check what a chunk changed. Input staged on the host is
// read after a frame has run. Screen size, sleep timeout and target frame rate are set through
// static host calls, so the tests that change them put them back at the end.
class SystemWrapsTest : public kvltest::EngineLua {};

TEST_F(SystemWrapsTest, ReadsTheClockAsFramesAdvance) {
  // Three frames of 0.02 seconds give a frame count of 3. The step is compared within 1e-6 because
  // 0.02 has no exact binary form.
  engine.RunFrames(3, 0.02);
  Results({
      {"local T = HostEngine.Time return T.frameCount, math.abs(T.deltaTime - 0.02) < 1e-6, "
       "T.time > 0",
       "3,true,true"},
      {"HostEngine.Time.timeScale = 0.5 return HostEngine.Time.timeScale", "0.5"},
  });
  // The half time scale set by the last chunk shows in this frame: deltaTime is 0.02 * 0.5 = 0.01,
  // while unscaledDeltaTime stays at 0.02 and the count goes on to 4.
  engine.RunFrames(1, 0.02);
  Results({
      {"local T = HostEngine.Time return T.frameCount, math.abs(T.deltaTime - 0.01) < 1e-6, "
       "math.abs(T.unscaledDeltaTime - 0.02) < 1e-6",
       "4,true,true"},
  });
  Errors({{"HostEngine.Time.frameCount = 1",
           "property 'frameCount' of HostEngine.Time is read-only"}});
}

TEST_F(SystemWrapsTest, ReadsAndSetsTheScreen) {
  // The size is read before the script changes it, so that it can be restored below.
  int w = host::Screen::Width();
  int h = host::Screen::Height();
  Results({
      {"HostEngine.Screen.SetResolution(640, 480) "
       "return HostEngine.Screen.width, HostEngine.Screen.height",
       "640,480"},
      {"local S = HostEngine.Screen S.sleepTimeout = HostEngine.SleepTimeout.NeverSleep "
       "return S.sleepTimeout",
       "-1"},
  });
  EXPECT_EQ(host::Screen::Width(), 640);
  host::Screen::SetResolution(w, h);
  host::Application::SetSleepTimeout(host::Application::kSystemSleepSetting);
}

TEST_F(SystemWrapsTest, ReadsPointerAndKeysAfterTheFrameThatSawThem) {
  // The pointer, button, key and axis are all staged before the frame, and the script reads them
  // only after it.
  host::Input::SetMousePosition({12, 34, 0});
  host::Input::SetMouseButton(0, true);
  host::Input::SetKey(static_cast<int>(host::KeyCode::Escape), true);
  host::Input::SetAxis("Mouse X", 0.25f);
  engine.Frame(0.02);
  Results({
      {"local I = HostEngine.Input return I.mousePosition.x, I.mousePosition.y, "
       "I.GetMouseButton(0), I.GetMouseButtonDown(0), I.GetMouseButton(1)",
       "12,34,true,true,false"},
      {"local I, K = HostEngine.Input, HostEngine.KeyCode "
       "return I.GetKey(K.Escape), I.GetKeyDown(K.Escape), I.GetKey(K.Space), I.GetAxis('Mouse "
       "X'), "
       "tostring(K.Escape)",
       "true,true,false,0.25,Escape"},
  });
  // Nothing is released between the frames, so the button still reads as held, but the press
  // itself belongs to the earlier frame and GetMouseButtonDown turns false.
  engine.Frame(0.02);
  Results({{"return HostEngine.Input.GetMouseButtonDown(0), HostEngine.Input.GetMouseButton(0)",
            "false,true"}});
  // A key must be a KeyCode value; the plain number 27 is refused instead of being converted.
  Errors({
      {"HostEngine.Input.GetKey(27)",
       "bad argument #1 to 'HostEngine.Input.GetKey' (HostEngine.KeyCode expected, got number)"},
      {"HostEngine.Input.GetAxis(nil)",
       "bad argument #1 to 'HostEngine.Input.GetAxis' (string expected, got nil)"},
  });
}

TEST_F(SystemWrapsTest, CastsRaysAgainstColliders) {
  engine.Frame(0.02);
  // The hit lies at z 9, so the same ray limited to a length of 5 misses, and a ray starting at x
  // 5 passes beside the box. A ray direction is normalised: (0, 0, 2) reads back as 1, so
  // GetPoint(3) is at z 3 and not 6.
  Results({
      {"local ok, hit = HostEngine.Physics.Raycast(HostEngine.Ray.New(vec3.New(0, 0, 0), "
       "vec3.New(0, 0, 1)), nil) "
       "return ok, hit.transform.gameObject.name, hit.distance, hit.point.z",
       "true,Box,9,9"},
      {"local ok = HostEngine.Physics.Raycast(HostEngine.Ray.New(vec3.New(0, 0, 0), "
       "vec3.New(0, 0, 1)), nil, 5) return ok",
       "false"},
      {"local ok = HostEngine.Physics.Raycast(HostEngine.Ray.New(vec3.New(5, 0, 0), "
       "vec3.New(0, 0, 1)), nil) return ok",
       "false"},
      {"local ray = HostEngine.Ray.New(vec3.New(0, 0, 0), vec3.New(0, 0, 2)) "
       "return ray.direction.z, ray:GetPoint(3).z",
       "1,3"},
  });
  Errors({
      {"HostEngine.Physics.Raycast(nil, nil)",
       "bad argument #1 to 'HostEngine.Physics.Raycast' (HostEngine.Ray expected, got nil)"},
      {"HostEngine.Physics.Raycast(HostEngine.Ray.New(vec3.New(0, 0, 0), vec3.New(0, 0, 1)), nil, "
       "'far')",
       "bad argument #3 to 'HostEngine.Physics.Raycast' (number expected, got string)"},
  });
}

TEST_F(SystemWrapsTest, LogsAndReadsApplicationFacts) {
  // The capture has to exist before the script logs, since the counts below are taken from it.
  host::LogCapture capture(true);
  Results({
      {"HostEngine.Debug.Log('hello') HostEngine.Debug.LogWarning(3) "
       "HostEngine.Debug.LogError(HostEngine.GameObject.Find('GameMain')) return 1",
       "1"},
      {"local A = HostEngine.Application return type(A.version), type(A.platform), "
       "type(A.persistentDataPath), A.isEditor",
       "string,number,string,false"},
      {"HostEngine.Application.targetFrameRate = 30 return HostEngine.Application.targetFrameRate",
       "30"},
  });
  // Logged values are turned into text first: the number 3 is logged as "3" and an object as its
  // name followed by its type in brackets.
  EXPECT_EQ(capture.Count(host::LogType::Log, "hello"), 1u);
  EXPECT_EQ(capture.Count(host::LogType::Warning, "3"), 1u);
  EXPECT_EQ(capture.Count(host::LogType::Error, "GameMain (HostEngine.GameObject)"), 1u);
  host::Application::SetTargetFrameRate(-1);
}

TEST_F(SystemWrapsTest, CamerasAndCanvasGroupsKeepTheirState) {
  Results({
      {"local cam = HostEngine.GameObject.Find('GameMain'):GetComponent(typeof(HostEngine.Camera)) "
       "cam.orthographic = true cam.orthographicSize = 3 "
       "cam.clearFlags = HostEngine.CameraClearFlags.SolidColor "
       "return cam.orthographic, cam.orthographicSize, tostring(cam.clearFlags), cam.pixelWidth > "
       "0",
       "true,3,SolidColor,true"},
      {"local g = "
       "HostEngine.GameObject.Find('GameMain/Panel'):GetComponent(typeof(HostEngine.CanvasGroup)) "
       "g.blocksRaycasts = false g.interactable = false return g.blocksRaycasts, g.interactable",
       "false,false"},
  });
  // In a property assignment the object counts as the first argument, so a wrong value is reported
  // as argument #2.
  Errors(
      {{"HostEngine.GameObject.Find('GameMain'):GetComponent(typeof(HostEngine.Camera)).clearFlags "
        "= 2",
        "bad argument #2 to 'HostEngine.Camera.clearFlags' (HostEngine.CameraClearFlags expected, "
        "got number)"}});
}

}  // namespace
