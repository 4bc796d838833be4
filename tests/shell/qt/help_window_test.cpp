#include "shell/qt/help_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include "shell/help_topics.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

// The help the build put beside the test programs, as it lies beside the game.
QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

QString ReadPage(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every href and src of a page, read from its text rather than through the
// browser, so the walk does not depend on the code it checks.
QStringList ReferencesOf(const QString& html) {
    QStringList references;
    static const QRegularExpression attribute(R"re((?:href|src)\s*=\s*"([^"]*)")re");
    for (auto match = attribute.globalMatch(html); match.hasNext();) {
        references << match.next().captured(1);
    }
    return references;
}

QStringList AnchorsOf(const QString& html) {
    QStringList anchors;
    static const QRegularExpression name(R"re(<a\s+name\s*=\s*"([^"]*)")re");
    for (auto match = name.globalMatch(html); match.hasNext();) {
        anchors << match.next().captured(1);
    }
    return anchors;
}

class HelpWindowTest : public ::testing::Test {
  protected:
    HelpWindowTest() { QCoreApplication::setApplicationName("Zandrel"); }

    HelpWindow* OwnedHelp(QWidget& owner) {
        return owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    QString PageShown(HelpWindow& window) { return window.browser().source().fileName(); }

    QWidget owner;
    RecordingEffects effects;
    HelpSystem help{ProgramFolder(), effects};
};

struct TopicCase {
    int topic;
    const char* page;
    const char* title;
};

class HelpTopicTest : public HelpWindowTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopicTest, OpensAtTheTopicsPage) {
    help.ShowHelpTopic(owner, GetParam().topic);
    HelpWindow* window = OwnedHelp(owner);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(PageShown(*window), GetParam().page);
    EXPECT_EQ(window->browser().documentTitle(), GetParam().title);
    EXPECT_EQ(window->windowTitle(), QString("Zandrel Help - ") + GetParam().title);
    EXPECT_TRUE(effects.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicTest,
                         ::testing::Values(TopicCase{kHelpContentsTopic, "index.html", "Contents"},
                                           TopicCase{kHelpTipsTopic, "tips.html", "Playing tips"}));

TEST_F(HelpWindowTest, AnOwnerKeepsOneHelpWindowThatMovesToTheNewTopic) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    help.ShowHelpTopic(owner, kHelpTipsTopic);
    EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(PageShown(*OwnedHelp(owner)), "tips.html");

    QWidget other;
    help.ShowHelpTopic(other, kHelpContentsTopic);
    ASSERT_NE(OwnedHelp(other), nullptr);
    EXPECT_NE(OwnedHelp(other), OwnedHelp(owner)) << "each window owns its own help";
}

TEST_F(HelpWindowTest, TheHelpClosesWithItsOwner) {
    auto* owned = new QWidget;
    help.ShowHelpTopic(*owned, kHelpTipsTopic);
    QPointer<HelpWindow> window = OwnedHelp(*owned);
    ASSERT_FALSE(window.isNull());
    delete owned;
    EXPECT_TRUE(window.isNull());
}

TEST_F(HelpWindowTest, AMissingHelpFolderIsExplainedAndNothingOpens) {
    QTemporaryDir empty;
    HelpSystem missing(empty.path() + "/", effects);
    missing.ShowHelpTopic(owner, kHelpContentsTopic);
    EXPECT_EQ(OwnedHelp(owner), nullptr);
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.title, "Zandrel Help");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_NE(message.text.find("could not be found"), std::string::npos);
    EXPECT_NE(message.text.find(QDir::toNativeSeparators(empty.path()).toStdString()),
              std::string::npos)
        << message.text;
}

TEST_F(HelpWindowTest, AMissingPageShowsANoteInsteadOfNothing) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    window.ShowPage("no-such-page.html");
    EXPECT_THAT(window.browser().toPlainText().toStdString(),
                ::testing::HasSubstr("This help page is missing"));
    window.browser().backward();
    EXPECT_EQ(PageShown(window), "index.html");
}

TEST_F(HelpWindowTest, BackAndForwardRetraceThePagesRead) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    auto* back = window.findChild<QToolButton*>("btnBack");
    auto* forward = window.findChild<QToolButton*>("btnForward");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    window.ShowPage("rules.html");
    window.ShowPage("hands.html");
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(PageShown(window), "rules.html");
    back->click();
    EXPECT_EQ(PageShown(window), "index.html");
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(PageShown(window), "rules.html");
    window.findChild<QToolButton*>("btnContents")->click();
    EXPECT_EQ(PageShown(window), "index.html");
}

TEST_F(HelpWindowTest, ContentsListFollowsTheContentsPageAndThePageShown) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    auto* contents = window.findChild<QListWidget*>("lstContents");
    ASSERT_NE(contents, nullptr);

    // The list is the contents page's own links, in its order.
    const QString folder = help.helpFolder();
    QStringList linked{"index.html"};
    for (const QString& reference : ReferencesOf(ReadPage(folder + "index.html"))) {
        const QString page = QUrl(reference).adjusted(QUrl::RemoveFragment).fileName();
        if (page.endsWith(".html") && !linked.contains(page)) {
            linked << page;
        }
    }
    ASSERT_EQ(contents->count(), linked.size());
    EXPECT_EQ(contents->item(0)->text(), "Contents");
    for (int row = 0; row < contents->count(); ++row) {
        EXPECT_EQ(contents->item(row)->data(Qt::UserRole).toString().toStdString(),
                  linked[row].toStdString());
    }

    const int tipsRow = static_cast<int>(linked.indexOf("tips.html"));
    ASSERT_GE(tipsRow, 0);
    emit contents->itemClicked(contents->item(tipsRow));
    EXPECT_EQ(PageShown(window), "tips.html");
    window.ShowPage("hands.html#flush");
    EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toString().toStdString(), "hands.html");
}

// Every page is reachable from the contents, every link and picture of every page
// names a file of the help folder, and every #name a link points at exists.
TEST_F(HelpWindowTest, EveryLinkBetweenThePagesResolves) {
    const QDir folder(help.helpFolder());
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    ASSERT_GE(pages.size(), 10);

    QSet<QString> reached{"index.html"};
    QStringList toVisit{"index.html"};
    int links = 0;
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        const QString html = ReadPage(folder.filePath(page));
        const QStringList references = ReferencesOf(html);
        EXPECT_FALSE(references.isEmpty()) << page.toStdString();
        for (const QString& reference : references) {
            const QUrl url(reference);
            ASSERT_TRUE(url.isRelative()) << page.toStdString() << ": " << reference.toStdString();
            const QString target = url.adjusted(QUrl::RemoveFragment).path();
            const QString file = target.isEmpty() ? page : target;
            ++links;
            ASSERT_TRUE(folder.exists(file))
                << page.toStdString() << " links to missing " << reference.toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(AnchorsOf(ReadPage(folder.filePath(file))).contains(url.fragment()))
                    << page.toStdString() << " links to missing anchor " << reference.toStdString();
            }
            if (file.endsWith(".html") && !reached.contains(file)) {
                reached.insert(file);
                toVisit << file;
            }
        }
    }
    EXPECT_GT(links, 50);
    for (const QString& page : pages) {
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " cannot be reached";
    }
}

// The same walk through the help window itself: every link followed in the
// browser shows a real page with a title, and every picture loads.
TEST_F(HelpWindowTest, TheBrowserFollowsEveryLinkToATitledPage) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    QTextBrowser& browser = window.browser();
    const QDir folder(help.helpFolder());
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files)) {
        window.ShowPage(page);
        EXPECT_FALSE(browser.documentTitle().isEmpty()) << page.toStdString();
        EXPECT_THAT(browser.toPlainText().toStdString(),
                    ::testing::Not(::testing::HasSubstr("This help page is missing")));
        const QUrl base = browser.source();
        for (const QString& reference : ReferencesOf(ReadPage(folder.filePath(page)))) {
            const QUrl target = base.resolved(QUrl(reference));
            if (reference.endsWith(".png")) {
                const QVariant picture = browser.loadResource(QTextDocument::ImageResource, target);
                QImage image;
                EXPECT_TRUE(image.loadFromData(picture.toByteArray()))
                    << page.toStdString() << ": " << reference.toStdString();
            } else if (reference.contains(".html")) {
                browser.setSource(target);
                EXPECT_EQ(browser.source().adjusted(QUrl::RemoveFragment),
                          target.adjusted(QUrl::RemoveFragment));
                EXPECT_FALSE(browser.documentTitle().isEmpty()) << reference.toStdString();
                browser.backward();
            }
        }
    }
}

TEST_F(HelpWindowTest, EveryPageLeadsBackToTheContents) {
    const QDir folder(help.helpFolder());
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files)) {
        if (page != "index.html") {
            EXPECT_TRUE(ReferencesOf(ReadPage(folder.filePath(page))).contains("index.html"))
                << page.toStdString();
        }
    }
}

}  // namespace
}  // namespace zandrel
