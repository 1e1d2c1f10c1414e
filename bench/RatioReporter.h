#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Prints, after the usual table, every benchmark's time as a ratio to a
// reference benchmark of the same run: on a shared machine only ratios
// measured together mean anything.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::string reference) : reference_(std::move(reference)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                names_.push_back(run.benchmark_name());
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto reference = times_.find(reference_);
        if (reference == times_.end() || reference->second <= 0)
            return;
        std::printf("\nRatios to %s:\n", reference_.c_str());
        for (const std::string& name : names_)
            std::printf("  %-40s %6.2f\n", name.c_str(), times_[name] / reference->second);
    }

private:
    std::string reference_;
    std::vector<std::string> names_;
    std::map<std::string, double> times_;
};
