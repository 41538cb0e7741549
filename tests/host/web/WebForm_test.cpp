/*
 * Checks the percent-escaping of form values and the encoded body built from the fields in the
 * order they were added.
 */
#include "host/web/WebForm.h"

#include <gtest/gtest.h>

namespace {

// Escaping works byte by byte, so one three-byte UTF-8 character gives three escapes, and a space
// becomes %20 rather than a plus sign.
TEST(WebForm, EscapesEverythingOutsideTheUnreservedSet) {
  struct Row {
    const char* in;
    const char* out;
  } rows[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b", "a%20b"},
      {"a=1&b=2", "a%3D1%26b%3D2"},       {"+/?#%", "%2B%2F%3F%23%25"},
      {"\xe4\xb8\xad", "%E4%B8%AD"},      {"", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(host::WebForm::Escape(r.in), r.out) << r.in;
}

TEST(WebForm, KeepsFieldOrder) {
  host::WebForm form;
  form.AddField("uid", "7");
  form.AddField("sid", "a b");
  form.AddField("code", "x&y");
  EXPECT_EQ(form.Data(), "uid=7&sid=a%20b&code=x%26y");
  EXPECT_EQ(form.ContentType(), "application/x-www-form-urlencoded");
}

}  // namespace
