#pragma once
#include <string>

// The line printed after a mistake on the command line.
extern const char* const UsageLine;

// Every mode and option, for --help.
std::string HelpText();

// The program's name and version, for --version.
std::string VersionText();
