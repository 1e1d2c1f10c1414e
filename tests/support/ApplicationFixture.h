#pragma once
#include "vcl/controls/Application.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Lets the event loop deliver what is queued, including events that queued
// events post in turn.
inline void ProcessEvents()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// Every test runs with the application initialised, as the program does
// it, and its message box replaced by a recorder.
class ApplicationFixture : public ::testing::Test {
protected:
    struct Report {
        std::string caption;
        std::string text;
    };

    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        Application->Initialize(argc, argv);
        Application->SetErrorBox([this](const std::string& caption, const std::string& text) { reports.push_back({caption, text}); });
    }

    void TearDown() override { Application->SetErrorBox(nullptr); }

    std::vector<Report> reports;
};
