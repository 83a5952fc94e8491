/*
 * Prints each warning as one prefixed line on standard error.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {

void Warn(std::string_view message) {
    // The precision bounds the read, because a string_view needn't end in a zero byte.
    std::fprintf(stderr, "mirevale: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace platform
