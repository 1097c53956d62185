/*
 * Runs every registered test class in turn under one QApplication and exits with 1 if anything in
 * them failed.
 */
#include "support/TestRegistry.h"

#include <QApplication>
#include <QTest>

namespace testing_support {

std::vector<Factory> &Registry()
{
    // Made on first use, so registrations during static initialisation find it ready.
    static std::vector<Factory> factories;
    return factories;
}

}  // namespace testing_support

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto &factory : testing_support::Registry()) {
        const std::unique_ptr<QObject> test = factory();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
