// Tries, statuses and the streamed, atomically placed body of update downloads.
#include "update/Downloader.h"

#include <filesystem>

#include "host/web/WebLog.h"

// Runs one download at a time by polling: start() stores the request and calls Begin(), and
// update() must then be called repeatedly until it reaches Finish(), which runs the callback.
// finish_cb doubles as the busy flag, so update() does nothing while it is empty. The sink set in
// Begin() hashes and stores bytes as they arrive and notes a failed write in m_writeError. On
// destruction the request is aborted before the part file its sink writes to is dropped, and the
// callback is not run.
Downloader::~Downloader() {
  http.Abort();
  DropPartial();
}

void Downloader::DropPartial() {
  if (m_file) {
    m_file->Discard();
    m_file.reset();
  }
}

void Downloader::start(const std::string& uri, const std::string* target, bool hash, finish_cb_t cb,
                       const std::string& expect) {
  http.Abort();
  DropPartial();
  m_uri = uri;
  path = target ? std::optional<std::string>(*target) : std::nullopt;
  // An expected digest turns hashing on even if the caller did not ask for it, so the callback
  // then gets a digest too.
  hashmethod = hash || !expect.empty();
  m_expect = expect;
  finish_cb = std::move(cb);
  retry = 0;
  progress = 0.0f;
  Begin();
}

void Downloader::Begin() {
  // A retry starts again from the first byte, so the hash and body of the failed try must go
  // first.
  m_hash.Reset();
  m_body.clear();
  m_writeError.clear();
  DropPartial();
  if (path) {
    std::string error;
    m_file = vdb::FileOutput::Create(*path + ".part", max_file_body, &error);
    if (!m_file) m_writeError = error;
  }
  http.SetAllowLocalFiles(localfiles);
  http.SetMaxBodyBytes(path ? max_file_body : max_memory_body);
  http.SetSink(
      [this](const uint8_t* data, size_t size) {
        if (!m_writeError.empty()) return false;
        if (hashmethod) m_hash.Update(data, size);
        if (m_file) {
          if (!m_file->Write(data, size)) {
            m_writeError = m_file->Error();
            return false;
          }
        } else if (!path) {
          m_body.insert(m_body.end(), data, data + size);
        }
        return true;
      },
      "cannot store the download");
  http.GET(m_uri, stall_timeout);
}

void Downloader::update() {
  if (!finish_cb) return;
  progress = http.downloadProgress();
  if (!http.Update()) return;

  // Tested before the HTTP results, since a refusal by the sink could otherwise count as a network
  // error and be tried again.
  if (!m_writeError.empty()) {
    host::weblog::Error("download of " + m_uri + " cannot be stored: " + m_writeError);
    DropPartial();
    Finish(kStatusNoAnswer, nullptr, nullptr);
    return;
  }
  if (http.isHttpError()) {
    DropPartial();
    Finish(kStatusHttpError, nullptr, nullptr);
    return;
  }
  if (http.isNetworkError()) {
    // The first two network failures start again (retry becomes 1, then 2); the third ends with
    // 408.
    if (retry < 2) {
      ++retry;
      Begin();
      return;
    }
    DropPartial();
    Finish(kStatusNoAnswer, nullptr, nullptr);
    return;
  }

  std::string digest;
  if (hashmethod) digest = m_hash.FinalHex();
  if (m_file) {
    bool ok = m_file->Close();
    std::filesystem::path part = m_file->Path();
    std::string error = m_file->Error();
    m_file.reset();
    std::error_code ec;
    if (ok && !m_expect.empty() && digest != m_expect) {
      // A body that does not match stays out of the target; the caller sees the digest.
      std::filesystem::remove(part, ec);
    } else if (!ok || (std::filesystem::rename(part, *path, ec), ec)) {
      host::weblog::Error("download of " + m_uri + " cannot be stored at " + *path + ": " +
                          (ok ? ec.message() : error));
      std::filesystem::remove(part, ec);
      Finish(kStatusNoAnswer, nullptr, nullptr);
      return;
    }
  }
  progress = 1.0f;
  std::vector<uint8_t> body = std::move(m_body);
  // A digest mismatch ends here too, with status 200, so a caller that passed expect must compare
  // the digest itself.
  Finish(kStatusOk, &body, hashmethod ? &digest : nullptr);
}

void Downloader::Finish(int64_t status, const std::vector<uint8_t>* body,
                        const std::string* digest) {
  // Cleared first, so the callback may start the next request on this downloader.
  finish_cb_t cb = std::move(finish_cb);
  finish_cb = nullptr;
  try {
    cb(status, body, digest);
  } catch (const std::exception& e) {
    host::weblog::Info(e.what());
  }
}
