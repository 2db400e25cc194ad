#pragma once

#include <stdexcept>

namespace pellimo {

/// A native service could not do what it was asked. Only the operations that say so throw it, and its
/// text never holds a key or a token.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace pellimo
