#pragma once
#include <stdexcept>

namespace gh {

/// A stored record (or its XML) that cannot be read. The message says which layer failed
/// and never quotes the value, the deciphered text or the key.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gh
