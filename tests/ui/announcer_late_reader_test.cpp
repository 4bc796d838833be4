#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/accessible_notice.h"
#include "ui/announcer.h"

namespace zandrel::testing {
namespace {

// One line given to the announcer, as the game's result or as a remark on a key.
struct LateLine {
    bool asResult;
    const char* line;
};

struct LateReaderCase {
    const char* name;
    std::vector<LateLine> lines;
};

// Every notification shown, as a screen reader is told of it; what it then reads
// is asked of the notification only later, as one that has fallen behind does.
class NotificationsShown {
  public:
    NotificationsShown() {
        SetAccessibleNoticeListener([this](QAccessibleEvent& event) {
            QAccessibleInterface* item = event.accessibleInterface();
            if (item != nullptr && event.type() == QAccessible::ObjectShow &&
                item->role() == QAccessible::Notification) {
                shown.push_back(item);
            }
        });
    }
    ~NotificationsShown() { SetAccessibleNoticeListener({}); }
    NotificationsShown(const NotificationsShown&) = delete;
    NotificationsShown& operator=(const NotificationsShown&) = delete;

    std::vector<QAccessibleInterface*> shown;
};

class AnnouncerLateReader : public ::testing::TestWithParam<LateReaderCase> {};

// A screen reader reads a notification's name when it comes to the notice of its
// showing: however far behind, it reads each line once, the line that notice was for.
TEST_P(AnnouncerLateReader, ReadsEveryNoticeAsTheLineItShowed) {
    QWidget parent;
    Announcer announcer(parent);
    parent.show();
    NotificationsShown told;
    for (const LateLine& given : GetParam().lines) {
        const QString line = QString::fromUtf8(given.line);
        if (given.asResult) {
            announcer.Announce(line);
        } else {
            announcer.Remark(line);
        }
    }
    ASSERT_EQ(told.shown.size(), GetParam().lines.size());
    for (std::size_t i = 0; i < told.shown.size(); ++i) {
        EXPECT_EQ(told.shown[i]->text(QAccessible::Name).toStdString(), GetParam().lines[i].line)
            << "notice " << i;
    }
    // The latest line alone shows, for a screen reader reviewing the window.
    int showing = 0;
    for (QAccessibleInterface* item : told.shown) {
        showing += item->state().invisible ? 0 : 1;
    }
    EXPECT_FALSE(told.shown.back()->state().invisible);
    EXPECT_EQ(showing, 1);
    EXPECT_EQ(announcer.lastLine().toStdString(), GetParam().lines.back().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AnnouncerLateReader,
    ::testing::Values(LateReaderCase{"OneLine", {{true, "Not a poker hand"}}},
                      LateReaderCase{
                          "AMarkThenThePlay",
                          {{false, "Marked, 1 card marked"},
                           {true,
                            "Joker play. Game score $1,675. No more plays. You won with a game "
                            "score of $1,675."}}},
                      LateReaderCase{"FiveMarksThenThePlay",
                                     {{false, "Marked, 1 card marked"},
                                      {false, "Marked, 2 cards marked"},
                                      {false, "Marked, 3 cards marked"},
                                      {false, "Marked, 4 cards marked"},
                                      {false, "Marked, 5 cards marked"},
                                      {true, "Straight, $200. Game score $200."}}},
                      LateReaderCase{"TheSameLineTwice",
                                     {{true, "Not a poker hand"}, {true, "Not a poker hand"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing
