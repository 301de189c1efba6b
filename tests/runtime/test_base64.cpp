/*
 * Checks that encoding and decoding undo each other, and that the decoder refuses text the encoder
 * would never write. The decoder returns an optional: bad input gives nullopt, while empty text is
 * valid and gives empty bytes. Padding, alphabet and leftover bits are therefore strict, so each
 * byte string has a single accepted text.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/base64.h"

using rt::base64Decode;
using rt::base64Encode;

TEST(Base64, KnownEncodingsRoundTrip) {
  struct Case {
    std::string bytes, text;
  };
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"Vacío", "VmFjw61v"},
      {std::string("\0", 1), "AA=="},
      {"\xff\xfe\xfd", "//79"},
      {"\xfb\xef", "++8="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(base64Encode(c.bytes), c.text);
    EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
  }
}

TEST(Base64, EveryByteValueRoundTripsAtEveryLength) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  // The lengths cover all three remainders modulo 3, and so no padding, one '=' and two.
  for (size_t len :
       {size_t(0), size_t(1), size_t(2), size_t(3), size_t(4), size_t(255), size_t(256)}) {
    std::string bytes = all.substr(256 - len);
    EXPECT_EQ(base64Decode(base64Encode(bytes)), bytes) << len;
  }
}

TEST(Base64, InvalidInputGivesNothing) {
  const char* cases[] = {
      "Zm9v!A==",  // bad character
      "Zm9",       // bad length
      "Zm9vY",     // bad length
      "Zm9v\n",    // no whitespace
      " Zm9v",    "Zm9v Zm9v", "====",
      "Z===",      // too much padding
      "Zg=a",      // '=' before data
      "Zg==Zm9v",  // padding before the end
      "Zm=v",     "=Zm9",
      "Zh==",  // leftover bits not zero: not something we wrote
      "Zm9=",
      "Zm-v",  // the URL alphabet is not ours
      "Zm_v",
  };
  for (const char* c : cases) EXPECT_EQ(base64Decode(c), std::nullopt) << c;
  // The explicit length keeps the zero byte inside the input; a plain C string would end at "Zm".
  EXPECT_EQ(base64Decode(std::string_view("Zm\0v", 4)), std::nullopt);
  EXPECT_EQ(base64Decode(std::string_view("Zm9v\xc3\xad", 6)), std::nullopt);
}
