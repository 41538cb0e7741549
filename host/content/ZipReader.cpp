// Read-only zip access over libzip.
#include "host/content/ZipReader.h"

#include <zip.h>

namespace host {

namespace {
std::string ZipErrorText(int code) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  std::string text = zip_error_strerror(&err);
  zip_error_fini(&err);
  return text;
}
}  // namespace

ZipReader::ZipReader(zip* archive, std::shared_ptr<std::vector<uint8_t>> memory)
    : m_zip(archive), m_memory(std::move(memory)) {}

ZipReader::~ZipReader() {
  if (m_zip) zip_discard(m_zip);
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::filesystem::path& path,
                                               std::string& error) {
  int code = 0;
  zip* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!z) {
    error =
        code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? "not a zip archive" : ZipErrorText(code);
    return nullptr;
  }
  return std::unique_ptr<ZipReader>(new ZipReader(z, nullptr));
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::vector<uint8_t> bytes, std::string& error) {
  auto memory = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_buffer_create(memory->data(), memory->size(), 0, &err);
  if (!src) {
    error = zip_error_strerror(&err);
    zip_error_fini(&err);
    return nullptr;
  }
  zip* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) {
    const int code = zip_error_code_zip(&err);
    error = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? "not a zip archive"
                                                          : zip_error_strerror(&err);
    zip_error_fini(&err);
    zip_source_free(src);
    return nullptr;
  }
  zip_error_fini(&err);
  return std::unique_ptr<ZipReader>(new ZipReader(z, std::move(memory)));
}

bool ZipReader::Contains(const std::string& entry) const {
  return zip_name_locate(m_zip, entry.c_str(), 0) >= 0;
}

std::optional<uint64_t> ZipReader::EntrySize(const std::string& entry) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(m_zip, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return st.size;
}

bool ZipReader::Read(const std::string& entry, std::string& out, std::string& error,
                     uint64_t maxBytes) const {
  zip_int64_t index = zip_name_locate(m_zip, entry.c_str(), 0);
  if (index < 0) {
    error = "entry '" + entry + "' is missing";
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE)) {
    error = "entry '" + entry + "' has no size";
    return false;
  }
  if (st.size > maxBytes) {
    error = "entry '" + entry + "' is " + std::to_string(st.size) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    return false;
  }
  zip_file_t* f = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
  if (!f) {
    error = "entry '" + entry + "' cannot be opened: " + zip_strerror(m_zip);
    return false;
  }
  out.assign(static_cast<size_t>(st.size), '\0');
  uint64_t done = 0;
  bool ok = true;
  while (done < st.size) {
    zip_int64_t n = zip_fread(f, out.data() + done, st.size - done);
    if (n < 0) {
      error = "entry '" + entry + "' is corrupt: " + zip_file_strerror(f);
      ok = false;
      break;
    }
    if (n == 0) {
      error = "entry '" + entry + "' is shorter than its directory says";
      ok = false;
      break;
    }
    done += static_cast<uint64_t>(n);
  }
  // Reading one byte more both detects a longer stream and makes libzip check the CRC.
  if (ok) {
    char extra;
    zip_int64_t n = zip_fread(f, &extra, 1);
    if (n != 0) {
      error = n < 0 ? "entry '" + entry + "' is corrupt: " + zip_file_strerror(f)
                    : "entry '" + entry + "' is longer than its directory says";
      ok = false;
    }
  }
  zip_fclose(f);
  if (!ok) out.clear();
  return ok;
}

}  // namespace host
