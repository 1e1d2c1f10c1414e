#pragma once
#include "vcl/core/Exceptions.h"

#include <functional>

// The letter of the error an operation raises, '-' for none, as the table
// of the x87's results writes it.
inline char Raised(const std::function<void()>& operation)
{
    try {
        operation();
        return '-';
    } catch (const EInvalidOp&) {
        return 'I';
    } catch (const EZeroDivide&) {
        return 'Z';
    } catch (const EOverflow&) {
        return 'O';
    } catch (const ERangeError&) {
        return 'R';
    }
}
