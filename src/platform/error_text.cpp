#include "platform/error_text.h"

#include <cstring>

namespace platform {

std::string ErrorText(int error) {
    char buffer[256];
    // The GNU strerror_r: it returns the text, which need not be in `buffer`.
    return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace platform
