/*
 * Takes over the caller's code without checking its form.
 */
#include "platform/services/FixedLanguage.h"

#include <utility>

namespace services {

FixedLanguage::FixedLanguage(std::string code) : m_code(std::move(code)) {}

}  // namespace services
