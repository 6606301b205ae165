/*
 * Derives the path of a record's JSON file from its type.
 */
#include "foundation/config/Configs.h"

std::string Configs::FileNameOf(const std::type_info& type) {
    const std::string name = TypeName(type);
    // A name without a colon makes rfind return npos, and npos + 1 wraps to 0, which keeps the
    // whole name.
    return "config/" + name.substr(name.rfind(':') + 1) + ".json";
}
