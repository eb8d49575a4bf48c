#pragma once
// MD5 digest of a text as 32 lowercase hexadecimal characters (the signature form of the
// operator's queries).
#include <string>
#include <string_view>

std::string Md5Hex(std::string_view text);
