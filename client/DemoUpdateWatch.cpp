// Watches the update window's machine each frame and quits the demo run at its end.
#include "client/DemoUpdateWatch.h"

#include <string>

#include "host/system/Application.h"
#include "host/system/Log.h"
#include "update/AppUpdater.h"

namespace kvlclient {

void DemoUpdateWatch::Update() {
  // Update can run again after a quit has been requested; this keeps the request and its log line
  // to one.
  if (m_quit) return;
  ++m_frames;
  // Read afresh each frame, because the window can appear late and be gone by the next frame.
  AppUpdater* window = AppUpdater::pAppUpdater;
  SMUpdate* sm = window ? window->sm.get() : nullptr;
  if (m_doneAt < 0) {
    if (sm) {
      m_seen = true;
      if (sm->errno_ != SMUpdate::error::OK || sm->state() == SMUpdate::SM::FORCEUPDATE) {
        m_quit = true;
        std::string why = sm->errno_ != SMUpdate::error::OK ? SMUpdate::errorstr(sm->errno_)
                                                            : std::string("forced update");
        host::Log::Warning("demo: the update stopped in " +
                           std::string(SMUpdate::statename(sm->state())) + " (" + why + ")");
        host::Application::Quit(failCode);
        return;
      }
      if (sm->state() == SMUpdate::SM::OVER) m_doneAt = m_frames;
    } else if (m_seen) {
      m_doneAt = m_frames;  // the window closed after the finish
    }
    if (m_doneAt >= 0) host::Log::Info("demo: update finished, scripts started");
    return;
  }
  // Counts from the finishing frame: done at frame 100 with a delay of 3000 quits at frame 3100.
  // The return above means even a delay of 0 waits one more frame.
  if (m_frames - m_doneAt >= quitDelay) {
    m_quit = true;
    host::Log::Info("demo: quitting");
    host::Application::Quit(0);
  }
}

}  // namespace kvlclient
