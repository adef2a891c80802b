// Tolerant getters for JSON documents: a missing or ill-typed member gives the caller's
// default instead of failing. Each looks up a direct member by name.
#pragma once

#include "profile/JsonFwd.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace veltramx {

// Raised when a document cannot be read as a whole; the message says why.
class EJsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised for a number that is meant to be a 32-bit integer but is not one (a fraction,
// an exponent, or out of range).
class EJsonConversionError : public EJsonReadError {
public:
    using EJsonReadError::EJsonReadError;
};

// The member if it is an object (or array); nullptr when it is not, or when the receiver
// is missing or not an object.
const TJson* JsonSafeObject(const TJson* json, std::string_view name);
const TJson* JsonSafeArray(const TJson* json, std::string_view name);

// Numbers must be integers in the signed 32-bit range (else EJsonConversionError);
// true/false read as 1/0, a string holding an integer as that integer.
int JsonSafeInt(const TJson& json, std::string_view name, int defaultValue);
// true/false; numbers as non-zero; the strings "true"/"1" and "false"/"0", in any case.
bool JsonSafeBool(const TJson& json, std::string_view name, bool defaultValue);
// Strings as they are; numbers, booleans, objects and arrays as their JSON text.
std::string JsonSafeStr(const TJson& json, std::string_view name, const std::string& defaultValue);

}  // namespace veltramx
