#pragma once

#include <stdexcept>
#include <string>

// A value of the store could not be read or written.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A stored score is not a valid integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
