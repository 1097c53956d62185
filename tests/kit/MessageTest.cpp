#include "kit/Message.h"

#include <gtest/gtest.h>

using kit::FillIn;
using kit::Message;
using kit::Text;

// A name that holds a marker, or a marker past the arguments, is shown as it
// is: the window fills translated templates the same way.
TEST(Message, FillsEachMarkerOnceFromItsArgument)
{
    struct Case {
        const char *what;
        std::string form;
        std::vector<std::string> args;
        std::string filled;
    };
    const Case cases[] = {
        {"in order", "%1 holds %2", {"A.WAV", "silence"}, "A.WAV holds silence"},
        {"reordered", "%2 of %1", {"a", "b"}, "b of a"},
        {"a marker in an argument", "%1 and %2", {"%2.WAV", "B"}, "%2.WAV and B"},
        {"no argument for it", "%1 %3 100%", {"x"}, "x %3 100%"},
    };
    for (const Case &c : cases) EXPECT_EQ(FillIn(c.form, c.args), c.filled) << c.what;
}

TEST(Message, NestedTextsReadInEnglish)
{
    const Message span = Text("%1 to %2", {std::string("C3"), std::string("C4")});
    EXPECT_EQ(Text("its range %1 overlaps %2", {span, std::string("slot 2")}).English(),
              "its range C3 to C4 overlaps slot 2");
    EXPECT_EQ(Message("100% plain").English(), "100% plain");
}

// A count picks English's singular for one and the template's plural for any
// other number, %n the number; its arguments are filled in as any others.
TEST(Message, ACountSaysOneOrMany)
{
    const auto zones = [](int count) {
        return kit::Counted(count, "%n zone of %1", "%n zones of %1", {std::string("C3")}).English();
    };
    EXPECT_EQ(zones(0), "0 zones of C3");
    EXPECT_EQ(zones(1), "1 zone of C3");
    EXPECT_EQ(zones(2), "2 zones of C3");
    EXPECT_EQ(kit::Counted(1, nullptr, "%n copies").English(), "1 copies");
    EXPECT_EQ(Text("%1 saved", {kit::Counted(3, "%n copy", "%n copies")}).English(), "3 copies saved");
}
