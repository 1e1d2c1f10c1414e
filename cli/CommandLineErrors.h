#pragma once
#include "vcl/core/Exceptions.h"

// A mistake on the command line, named with its bad value; the program
// prints it with the usage line and exits with status 2.
class EUsageError : public Exception {
public:
    using Exception::Exception;
};
