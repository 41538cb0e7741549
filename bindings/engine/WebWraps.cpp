// Script surface of web transfers: a request made by Get or Post, sent, advanced by the engine's
// polling, and read through its download handler.
#include <cstdint>
#include <string>

#include "bindings/engine/UiEngineTypes.h"
#include "bindings/engine/UiEngineWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Values.h"

namespace web_wraps_local {
namespace {

using host::DownloadHandler;
using host::WebRequest;

// Scripts count whole seconds; the request counts milliseconds.
int32_t Timeout(const WebRequest& w) {
  // Integer division drops the part below a second: 1500 ms reads back as 1, and 999 ms as 0.
  return static_cast<int32_t>(w.TimeoutMs() / 1000);
}
void SetTimeout(WebRequest& w, int32_t seconds) {
  // The seconds are widened before the multiplication, because the product can exceed 32 bits:
  // 3000000 seconds is 3000000000 ms, above the 32-bit limit of 2147483647.
  w.SetTimeout(int64_t{seconds} * 1000);
}
int32_t ResponseCode(const WebRequest& w) {
  return static_cast<int32_t>(w.ResponseCode());
}
// A double holds whole byte counts exactly up to 2 to the power 53, far beyond what a 32-bit
// integer could give a script.
double DownloadedBytes(const WebRequest& w) {
  return static_cast<double>(w.DownloadedBytes());
}
// Each read of data calls GetData and builds a new Bytes value, so a script that loops over the
// content should keep the result in a local.
host::lua::Bytes Data(const DownloadHandler& h) {
  return host::lua::Bytes::Of(h.GetData());
}

}  // namespace
}  // namespace web_wraps_local

namespace EngineUi {

void WebRequestWrap::Register(host::lua::Registrar& r) {
  using namespace web_wraps_local;
  using W = WebRequest;
  // Only timeout can be assigned; the other properties report on the request. A script waits for
  // isDone before judging the outcome, and then looks at both error flags, since network and HTTP
  // failures are reported separately.
  r.Class<W>("WebRequest")
      .Fn<&W::Get>()
      .Fn<&W::Post>()
      .Fn<&W::Send>("SendWebRequest")
      .Fn<&W::Abort>()
      .Fn<&W::SetHeader>("SetRequestHeader")
      .Property<&W::Url>("url")
      .Property<&W::Method>("method")
      .Property<&W::IsDone>("isDone")
      .Property<&W::IsNetworkError>("isNetworkError")
      .Property<&W::IsHttpError>("isHttpError")
      .Property<&ResponseCode>("responseCode")
      .Property<&W::Error>("error")
      .Property<&DownloadedBytes>("downloadedBytes")
      .Property<&W::DownloadProgress>("downloadProgress")
      .Property<&W::GetDownloadHandler>("downloadHandler")
      .Property<&Timeout, &SetTimeout>("timeout")
      .End();
}

void DownloadHandlerWrap::Register(host::lua::Registrar& r) {
  using namespace web_wraps_local;
  using D = DownloadHandler;
  r.Class<D>("DownloadHandler")
      .Property<&D::GetText>("text")
      .Property<&Data>("data")
      .Property<&D::IsDone>("isDone")
      .End();
}

void DownloadHandlerBufferWrap::Register(host::lua::Registrar& r) {
  using namespace web_wraps_local;
  // Adds no members: text, data and isDone are registered on DownloadHandler, which the type list
  // names as this class's base.
  r.Class<host::DownloadHandlerBuffer>("DownloadHandlerBuffer").End();
}

}  // namespace EngineUi
