#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Lets each test file of an area add its QtTest classes to the area's one
// executable without a shared list to edit.
namespace testing_support {

using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<Factory> &Registry();

struct Register {
    explicit Register(Factory factory) { Registry().push_back(std::move(factory)); }
};

}  // namespace testing_support

#define QUORVEL_TEST(Class)                                                                 \
    static const testing_support::Register registered_##Class(                              \
        [] { return std::unique_ptr<QObject>(new Class); })
