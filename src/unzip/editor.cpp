/*
 * Turns the detached start's success into 0 and its failure into 1.
 */
#include "unzip/editor.h"

#include "platform/process.h"

namespace unzip {

int StartEditor(const std::string& program, const std::string& argument) {
    return platform::StartDetached(program, {argument}) ? 0 : 1;
}

}  // namespace unzip
