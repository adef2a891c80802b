// An environment variable set (or removed) for the life of the object, then put back.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>

namespace veltramx::test {

class TScopedEnv {
public:
    // value nullopt: the variable is removed meanwhile.
    TScopedEnv(const char* name, const std::optional<std::string>& value) : FName(name) {
        if (qEnvironmentVariableIsSet(name)) FSaved = qgetenv(name);
        if (value)
            qputenv(name, QByteArray::fromStdString(*value));
        else
            qunsetenv(name);
    }
    ~TScopedEnv() {
        if (FSaved)
            qputenv(FName, *FSaved);
        else
            qunsetenv(FName);
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FSaved;
};

}  // namespace veltramx::test
