// The framework's exception: raised when a framework operation is misused.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace QuarnFramework {

// Carries a message and optionally the exception that caused it, and can be caught as
// std::runtime_error.
class QuarnFrameworkException : public std::runtime_error {
 public:
  QuarnFrameworkException() : std::runtime_error("") {}
  explicit QuarnFrameworkException(const std::string& message) : std::runtime_error(message) {}
  QuarnFrameworkException(const std::string& message, std::exception_ptr innerException)
      : std::runtime_error(message), m_innerException(std::move(innerException)) {}

  // Null unless the two-argument constructor was given a cause, so test it before passing it to
  // std::rethrow_exception.
  const std::exception_ptr& InnerException() const { return m_innerException; }

 private:
  std::exception_ptr m_innerException;
};

}  // namespace QuarnFramework
