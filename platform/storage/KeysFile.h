/// The content of "Keys.json", the file of the key-value store: a dictionary of integers, numbers and strings.
#pragma once

#include <string_view>

#include "platform/storage/Json.h"

namespace KeysFile {

constexpr const char* Name = "Keys.json";

/// The keys that the content holds. Throws `JsonError`, naming the file, if it cannot be understood.
Json Parse(std::string_view content);

} // namespace KeysFile
