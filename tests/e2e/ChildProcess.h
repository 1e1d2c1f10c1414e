#pragma once
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program started by the tests or the benchmarks, with its environment
// changed by the given entries, and ended by its owner at the latest. Every
// wait is bounded: one that runs out returns nothing, and the caller
// decides what that means.
class TChildProcess {
public:
    using TEnvironment = std::map<std::string, std::string>;
    using TDuration = std::chrono::milliseconds;

    struct TOptions {
        // Read the program's standard output through Output.
        bool CaptureOutput = false;
        // Send the program's standard error to /dev/null.
        bool Quiet = false;
        // Or write it to this file, made anew.
        std::string ErrorFile;
        // A pipe whose write end the program finds as file descriptor 3.
        bool ReportPipe = false;
    };

    struct TResult {
        // As waitpid reports it; 127 for a program that could not be run.
        int Status = -1;
        std::string Output;
        bool Exited(int code) const;
    };

    // Starts the program found on PATH (or at the path given) with the
    // arguments; throws std::runtime_error if it cannot be started.
    TChildProcess(const std::vector<std::string>& command, const TEnvironment& changes, TOptions options);
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    // Ends the program if it still runs: SIGTERM, then SIGKILL.
    ~TChildProcess();

    pid_t Pid() const { return pid_; }

    // The wait status once the program has ended within the timeout.
    std::optional<int> Wait(TDuration timeout);
    bool Running();
    // Asks the program to end, waits a little, then kills it.
    void Stop();

    // The standard output up to its end, or nothing if it did not end in time.
    std::optional<std::string> Output(TDuration timeout);
    // One line from the report pipe, without its newline.
    std::optional<std::string> ReportLine(TDuration timeout);

    // Runs a command to its end; a command that overruns the timeout is
    // killed and reported with status -1.
    static TResult Run(const std::vector<std::string>& command, const TEnvironment& changes, TDuration timeout);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    int outputFd_ = -1;
    int reportFd_ = -1;
};
