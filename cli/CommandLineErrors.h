#pragma once
#include "vcl/core/Exceptions.h"

#include <string>

// A mistake on the command line, named with its bad value; the program
// prints it with the usage line and exits with status 2.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};

// A file or folder that cannot be written, with the system's reason; the
// program exits with status 1.
class EWriteError : public Exception {
public:
    EWriteError(const std::string& path, const std::string& reason) : Exception("cannot write '" + path + "': " + reason) {}
};
