#include <gtest/gtest.h>

// The suites that need no platform of a desktop, natively or on any
// other target.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
