// Lights, sounds, colliders, textures, animation, quality settings and the older web loader as
// scripts drive them, built from template content where content names them.
#include <gtest/gtest.h>

#include "bindings/engine/PlatformWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/web/WebClient.h"
#include "tests/bindings/engine/EngineLua.h"
#include "tests/support/LoopbackHttp.h"

namespace {

// Lamp (light, sound, animator, skinned renderer, sphere collider, rigid body)
constexpr const char* kLamp = R"({
  "name": "Lamp",
  "components": [
    {"type": "HostEngine.Light", "fields": {"type": 0, "intensity": 2.5, "range": 4,
                                            "color": [1, 0.5, 0, 1]}},
    {"type": "HostEngine.AudioSource", "fields": {"loop": true, "volume": 3, "playOnAwake": false}},
    {"type": "HostEngine.Animator"},
    {"type": "HostEngine.SkinnedMeshRenderer", "fields": {"quality": 2}},
    {"type": "HostEngine.SphereCollider", "fields": {"radius": 2, "isTrigger": true}},
    {"type": "HostEngine.Rigidbody", "fields": {"mass": 4, "useGravity": false}}
  ]
})";

// Fixture for the tests that drive components and settings without a web server. It adds cleanup
// to the shared Lua environment, and nothing else.
class EngineKindsTest : public kvltest::EngineLua {
 protected:
  // Quality settings are static, so they outlive the test. Without the reset, the level and
  // anti-aliasing that one test picks would carry over into the next.
  ~EngineKindsTest() override { host::QualitySettings::Reset(); }
};

// Builds the lamp from content and reads its fields back through scripts. The volume of 3 in the
// template arrives as 1, so content values are clamped like script values. Enumeration fields come
// from plain numbers: light type 0 is Spot and skin quality 2 is TwoBones. The sphere of radius 2
// has bounds 4 wide, and its attached body is the one with mass 4 on the same object.
TEST_F(EngineKindsTest, ContentNamesTheComponentsAndScriptsReadThem) {
  auto lamp = FromTemplate(kLamp);
  ASSERT_TRUE(lamp);
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), lamp);
  lua_setglobal(L(), "lamp");
  Results({
      {"local l = lamp:GetComponent(typeof(HostEngine.Light)) "
       "return l.type == HostEngine.LightType.Spot, l.intensity, l.range, l.color.g, l.enabled",
       "true,2.5,4,0.5,true"},
      {"local a = lamp:GetComponent(typeof(HostEngine.AudioSource)) "
       "return a.loop, a.volume, a.isPlaying, a.clip",
       "true,1,false,nil"},
      {"require('HostEngine.SkinWeights') "
       "local s = lamp:GetComponent(typeof(HostEngine.SkinnedMeshRenderer)) "
       "return s.quality == HostEngine.SkinWeights.TwoBones, "
       "lamp:GetComponent(typeof(HostEngine.Renderer)) == s",
       "true,true"},
      // A preloaded kind opens when the first one reaches a script.
      {"local c = lamp:GetComponent('SphereCollider') "
       "return rawget(HostEngine, 'SphereCollider') ~= nil, c.radius, c.isTrigger, "
       "lamp:GetComponent(typeof(HostEngine.Collider)) == c, c.attachedRigidbody.mass, "
       "c.bounds.size.x",
       "true,2,true,true,4,4"},
  });
  // The native handle is taken before the script writes, so the check below shows that both sides
  // work on the same light and not on a copy.
  auto light = lamp->GetComponent<host::Light>();
  Run("lamp:GetComponent(typeof(HostEngine.Light)).type = HostEngine.LightType.Directional");
  EXPECT_EQ(light->type, host::LightType::Directional);
  host::Object::DestroyImmediate(lamp);
}

// A source needs a clip before Play has an effect. The clip holds 50 samples at 100 per second,
// long enough that it is still playing when the next chunks pause and resume it.
TEST_F(EngineKindsTest, SoundsPlayForTheirClipsLength) {
  Run(R"(
    go = HostEngine.GameObject.New('Speaker')
    src = go:AddComponent(typeof(HostEngine.AudioSource))
  )");
  auto clip = std::make_shared<host::AudioClip>("beep", 1, 100, 50);  // half a second
  host::lua::Arg<std::shared_ptr<host::AudioClip>>::Push(L(), clip);
  lua_setglobal(L(), "beep");
  // The rows build on one another and must keep their order. Volume -2 is clamped to 0, UnPause
  // resumes what Pause held, and a one-shot after Stop does not make the source report that it is
  // playing.
  Results({
      {"src:Play() return src.isPlaying", "false"},  // nothing to play yet
      {"src.clip = beep src.volume = -2 src:Play() return src.isPlaying, src.volume, src.time",
       "true,0,0"},
      {"src:Pause() local p = src.isPlaying src:UnPause() return p, src.isPlaying", "false,true"},
      {"src:Stop() src:PlayOneShot(beep, 0.5) return src.isPlaying", "false"},
  });
  // The value is argument #2 because the object being assigned to counts as the first.
  Errors({{"src.clip = HostEngine.GameObject.New('x')",
           "bad argument #2 to 'HostEngine.AudioSource.clip' (HostEngine.AudioClip expected, got "
           "HostEngine.GameObject)"}});
}

// Sets parameters from a script, then checks the rest natively. A parameter that was never set
// reads as 0 and raises no error.
TEST_F(EngineKindsTest, AnimatorsKeepParametersAndTheStateAsked) {
  Run(R"(
    go = HostEngine.GameObject.New('Hero')
    anim = go:AddComponent(typeof(HostEngine.Animator))
    anim:SetFloat('speed', 2.5) anim:SetBool('run', true) anim:SetInteger('combo', 3)
    anim:SetTrigger('hit') anim:Play('Attack') anim.speed = 0.5
  )");
  Results({
      {"return anim:GetFloat('speed'), anim:GetBool('run'), anim:GetInteger('combo'), "
       "anim:GetFloat('none'), anim.speed",
       "2.5,true,3,0,0.5"},
  });
  // The current state and the trigger are read through the native component, which is found by the
  // name the script gave its object.
  auto a = host::GameObject::Find("Hero")->GetComponent<host::Animator>();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetCurrentState(), "Attack");
  EXPECT_TRUE(a->IsTriggerSet("hit"));
  // The third argument of Play is the normalized start time, so Idle begins a quarter of the way
  // through.
  Run("anim:ResetTrigger('hit') anim:Play('Idle', 0, 0.25)");
  EXPECT_FALSE(a->IsTriggerSet("hit"));
  EXPECT_EQ(a->GetCurrentState(), "Idle");
  EXPECT_FLOAT_EQ(a->GetCurrentNormalizedTime(), 0.25f);
}

// Follows one player through a chain of chunks that share the globals go and anim, so the order of
// the rows matters.
TEST_F(EngineKindsTest, TheAnimationPlayerPlaysQueuesAndStopsItsStates) {
  // The first row must run before anything requires the animation classes, since it checks that
  // they are not loaded up front. PlayQueued then leaves walk running and returns a state for jump
  // that is not enabled yet. Walk is 2 long, so a normalizedTime of 0.5 reads back as time 1. An
  // unknown name gives false from Play and nil from get_Item. QueueMode.PlayNow ends walk and
  // starts jump at once.
  Results({
      {"return rawget(HostEngine, 'Animation'), rawget(HostEngine, 'AnimationClip')", "nil,nil"},
      {"local A = require('HostEngine.Animation') local C = require('HostEngine.AnimationClip') "
       "require('HostEngine.AnimationState') "
       "go = HostEngine.GameObject.New('Dancer') anim = go:AddComponent(typeof(A)) "
       "local walk, jump = C.New(), C.New() walk.length = 2 jump.length = 1 "
       "walk.wrapMode = HostEngine.WrapMode.Loop "
       "anim:AddClip(walk, 'walk') anim:AddClip(jump, 'jump') "
       "return anim:GetClipCount(), anim:Play('walk'), anim:IsPlaying('walk'), anim.isPlaying",
       "2,true,true,true"},
      {"local st = anim:PlayQueued('jump') "
       "return st.name, st.enabled, anim:IsPlaying('walk'), anim:get_Item('walk').wrapMode == "
       "HostEngine.WrapMode.Loop",
       "jump,false,true,true"},
      {"local w = anim:get_Item('walk') w.normalizedTime = 0.5 "
       "return w.time, w.length, anim:Play('none'), anim:get_Item('none')",
       "1,2,false,nil"},
      {"anim:PlayQueued('jump', HostEngine.QueueMode.PlayNow) "
       "return anim:IsPlaying('walk'), anim:IsPlaying('jump')",
       "false,true"},
      {"anim:Stop() return anim.isPlaying, HostEngine.PlayMode.StopAll ~= nil, "
       "HostEngine.AnimationBlendMode.Additive ~= nil",
       "false,true,true"},
  });
  Errors({{"anim:AddClip(nil, 'x')",
           "bad argument #2 to 'HostEngine.Animation.AddClip' (HostEngine.AnimationClip expected, "
           "got nil)"}});
}

// Bodies move directly when asked, with no frames run in between. The controller's Move by (1, 0,
// 2) shows up in the position straight away, and a mass of 0 is replaced by something positive.
// Once the body is kinematic, AddForce leaves the velocity at 0, yet MovePosition still takes
// effect.
TEST_F(EngineKindsTest, CollidersAndBodiesMoveWhatScriptsAsk) {
  Results({
      {"local go = HostEngine.GameObject.New('Walker') "
       "go:AddComponent(typeof(require('HostEngine.CapsuleCollider'))).height = 4 "
       "local cc = go:AddComponent(typeof(require('HostEngine.CharacterController'))) "
       "cc:Move(vec3.New(1, 0, 2)) "
       "local rb = go:AddComponent(typeof(require('HostEngine.Rigidbody'))) rb.mass = 0 "
       "return go.transform.position.x, go.transform.position.z, cc.isGrounded, rb.mass > 0",
       "1,2,false,true"},
      {"local go = HostEngine.GameObject.Find('Walker') "
       "local rb = go:GetComponent('Rigidbody') rb.isKinematic = true "
       "rb:AddForce(vec3.New(100, 0, 0)) rb:MovePosition(vec3.New(5, 5, 5)) "
       "local mc = go:AddComponent(typeof(require('HostEngine.MeshCollider'))) mc.convex = true "
       "return rb.velocity.x, go.transform.position.y, mc.convex, "
       "go:GetComponent('CapsuleCollider').bounds.size.y",
       "0,5,true,4"},
  });
}

// Out-of-range settings are pulled to the nearest allowed value: anisoLevel 40 becomes 16 and
// quality level 99 becomes 5, the last of six. Levels count from 0 but Lua tables from 1, so level
// 1 is names[2], Low. Anti-aliasing 5 settles on 4.
TEST_F(EngineKindsTest, TexturesShareTheirBaseAndQualityLevelsClamp) {
  Results({
      {"local RT = require('HostEngine.RenderTexture') local t = RT.New(256, 128, 24) "
       "t.anisoLevel = 40 "
       "return t.width, t.height, t.depth, t.anisoLevel, t:IsCreated(), t:Create(), "
       "t:IsCreated()",
       "256,128,24,16,false,true,true"},
      {"local Q = HostEngine.QualitySettings Q.SetQualityLevel(99) local top = "
       "Q.GetQualityLevel() Q.SetQualityLevel(1, false) Q.antiAliasing = 5 "
       "return top, Q.GetQualityLevel(), #Q.names, Q.names[2], Q.antiAliasing",
       "5,1,6,Low,4"},
  });
  // The texture is pushed through its base type, and the script must still see it as a Texture2D.
  auto tex = std::make_shared<host::Texture2D>("pic", 64, 32, 0);
  host::lua::Arg<std::shared_ptr<host::Texture>>::Push(L(), tex);
  lua_setglobal(L(), "tex");
  Results({{"return tostring(tex):find('Texture2D') ~= nil, tex.width, tex.height", "true,64,32"}});
}

// Serves three small routes from a loopback server, so the loader is tested without outside
// network access.
class WebLoaderTest : public kvltest::EngineLua {
 protected:
  // Routes are registered before the server starts, and its base address is handed to Lua
  // afterwards, ready for scripts to append a path.
  WebLoaderTest() {
    m_http.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello", "text/plain");
    });
    // Echoes the request body, which lets a script read back exactly how its form was encoded.
    m_http.Server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, "text/plain");
    });
    m_http.Server().Get("/missing",
                        [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    m_http.Start();
    lua_pushstring(L(), m_http.Base().c_str());
    lua_setglobal(L(), "base");
  }
  // Drives the web client until the Lua global called var reports isDone. It takes a name and not
  // an object, so the loader must be stored in a global.
  void PollUntilDone(const char* var) {
    // The limit on passes keeps a request that never finishes from hanging the run; the checks
    // after it then fail instead.
    for (int i = 0; i < 20000 && Eval(std::string("return ") + var + ".isDone") != "true"; ++i)
      host::WebClient::Instance().Poll();
  }
  kvltest::LoopbackHttp m_http;
};

// All four loaders are created before the first poll, so several requests are under way together.
// The form field a = 1 comes back as the body a=1. A missing page reports its status as the error
// text, and a file address outside the content ends with an error and empty text.
TEST_F(WebLoaderTest, TheOlderLoaderStartsAtOnceAndReadsWhenDone) {
  Run(R"(
    hello = HostEngine.WWW.New(base .. '/hello')
    local form = HostEngine.WWWForm.New() form:AddField('a', '1')
    posted = HostEngine.WWW.New(base .. '/form', form)
    missing = HostEngine.WWW.New(base .. '/missing')
    file = HostEngine.WWW.New('file:///etc/hostname')
  )");
  PollUntilDone("hello");
  PollUntilDone("posted");
  PollUntilDone("missing");
  PollUntilDone("file");
  Results({
      {"return hello.text, #hello.bytes, hello.error, hello.progress", "hello,5,,1"},
      {"return posted.text", "a=1"},
      {"return missing.error, missing.responseCode", "404,404"},
      {"return file.text, file.error ~= ''", ",true"},
  });
}

}  // namespace
