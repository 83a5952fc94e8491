/*
 * Both forms return the condition unchanged and act only when it is false: one reports an error
 * with the caller's file and line, the other just writes to the log.
 */
#include "core/assertion.h"

#include "engine/log.h"

#include <string>

namespace {

const std::string kAssertionMark = "<color=red> ASSERTION! </color>";

}  // namespace

bool CommonFunctions::myassert(bool condition, std::string_view txt, std::source_location where) {
    if (!condition) {
        engine::ReportError(kAssertionMark + std::string(txt),
                            where.file_name() + (":" + std::to_string(where.line())));
    }
    return condition;
}

bool CommonFunctions::myassert(bool condition, ExpectedAssertion) {
    if (!condition) {
        engine::Log(kAssertionMark);
    }
    return condition;
}
