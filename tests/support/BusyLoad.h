#pragma once

// A busy machine around the cases that must hold under load: `perCore`
// processes per processor core, half of them compilers building a generated
// file over and over, the others spinning. Each is a tied process (see
// TiedProcess.h), so that the whole group (the shell, g++ and its cc1plus)
// goes with one signal; a test that dies takes its shells with it.
#include "support/TiedProcess.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

class BusyLoad {
public:
    explicit BusyLoad(int perCore)
    {
        if (perCore <= 0) return;
        const std::string source = dir_.filePath(QStringLiteral("busy.cpp")).toStdString();
        std::ofstream(source) << "#include <regex>\n#include <map>\n#include <string>\n#include <iostream>\n"
                                 "std::map<std::string, int> counts;\n"
                                 "int Count(const std::string &text) {\n"
                                 "  std::regex word(\"[a-z]+\");\n"
                                 "  for (std::sregex_iterator i(text.begin(), text.end(), word), end; i != end; ++i) ++counts[i->str()];\n"
                                 "  std::cout << counts.size();\n  return int(counts.size());\n}\n";
        const int processes = perCore * int(std::max(1u, std::thread::hardware_concurrency()));
        for (int i = 0; i < processes; ++i) {
            const std::string object = dir_.filePath(QStringLiteral("busy%1.o").arg(i)).toStdString();
            const pid_t group = tiedprocess::Spawn(
                {"/bin/sh", "-c", i % 2 == 0 ? "while :; do g++ -O2 -c '" + source + "' -o '" + object + "'; done" : "while :; do :; done"});
            if (group > 0) groups_.push_back(group);
        }
        // Let the compilers get going before the case starts.
        QTest::qWait(1000);
    }

    ~BusyLoad()
    {
        for (const pid_t group : groups_) ::kill(-group, SIGKILL);
        for (const pid_t group : groups_) ::waitpid(group, nullptr, 0);
    }

    BusyLoad(const BusyLoad &) = delete;
    BusyLoad &operator=(const BusyLoad &) = delete;

private:
    QTemporaryDir dir_;
    std::vector<pid_t> groups_;
};
