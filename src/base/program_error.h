#pragma once

#include <stdexcept>
#include <string>

namespace tq {

// An error whose text is German and meant for the user; the main window's event handling shows
// it and keeps the program running.
class ProgramError : public std::runtime_error {
  public:
    explicit ProgramError(const std::string& germanMessage) : std::runtime_error(germanMessage) {}
};

// A file that could not be read or written (after any retries the caller makes).
class FileError : public ProgramError {
  public:
    using ProgramError::ProgramError;
};

// A file the program refuses to write whatever the moment (a link out of the data folder):
// waiting and trying again cannot help.
class FileRefused : public FileError {
  public:
    using FileError::FileError;
};

// A text that cannot become a 32-bit integer.
class ConversionError : public ProgramError {
  public:
    using ProgramError::ProgramError;
};

}  // namespace tq
