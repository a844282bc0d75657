/*
 * Turns an exception being handled into a log entry with its type, its message and the place it
 * escaped from.
 */
#include "engine/Guard.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <cxxabi.h>

#include "platform/Log.h"

namespace engine {
namespace {

std::string CurrentExceptionText() {
    try {
        // Rethrows the current exception to learn its type; outside a handler this would end the
        // program.
        throw;
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", ReadableName(typeid(exception)), exception.what());
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the free. Null on failure leaves the raw
    // name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void LogCurrentException(const std::type_info* owner, std::string_view step) {
    const std::string place = owner ? fmt::format("{}::{}", ReadableName(*owner), step) : std::string(step);
    platform::WriteLog({platform::LogType::Exception, CurrentExceptionText(), place});
}

}  // namespace engine
