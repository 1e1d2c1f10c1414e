#pragma once
#include "vcl/core/Exceptions.h"

#include <string>

// A file or folder that cannot be written, with the system's reason; the
// program exits with status 1.
class EWriteError : public Exception {
public:
    EWriteError(const std::string& path, const std::string& reason) : Exception("cannot write '" + path + "': " + reason) {}
};
