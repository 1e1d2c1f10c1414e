#pragma once
#include <exception>
#include <string>

// The run-time errors of the system. Each carries the text the user sees;
// the application's default handler shows it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EIntOverflow : public Exception {
public:
    EIntOverflow() : Exception("整数のオーバーフロー") {}
};

class ERangeError : public Exception {
public:
    ERangeError() : Exception("範囲チェックエラー") {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("不正な浮動小数点数演算命令") {}
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("0 による浮動小数点数除算") {}
};

class EOverflow : public Exception {
public:
    EOverflow() : Exception("浮動小数点数のオーバーフロー") {}
};
