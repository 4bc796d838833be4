/*
 * Checks the help from the outside: which page a topic opens, how the window's history and
 * contents list follow the reader, and whether the shipped pages hold together in each language.
 * Each test asks a HelpSystem to show a topic for an owner widget, then finds the resulting
 * HelpWindow among that widget's children and reads its browser. The page walks read the HTML
 * straight from disk and compare it with the folder or with what the browser shows. A shared
 * RecordingEffects catches the messages the help would raise. The last tests measure pictures and
 * run only at pixel ratio two.
 */
#include "shell/qt/help_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include "shell/help_topics.h"
#include "support/qt/crispness.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

// The help the build put beside the test programs, as it lies beside the game.
QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

// A page that cannot be opened counts as a failure but still gives an empty string, because the
// ASSERT macros can return only from functions without a result. Callers then see a page with no
// references.
QString ReadPage(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Every href and src of a page, read from its text rather than through the
// browser, so the walk does not depend on the code it checks.
QStringList ReferencesOf(const QString& html) {
    QStringList references;
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, hence the re delimiter. Only double-quoted values match, and fragments are kept:
    // href="hands.html#flush" yields hands.html#flush.
    static const QRegularExpression attribute(R"re((?:href|src)\s*=\s*"([^"]*)")re");
    for (auto match = attribute.globalMatch(html); match.hasNext();) {
        references << match.next().captured(1);
    }
    return references;
}

// A picture as the browser hands it to the page: a pixmap, an image, or the
// bytes of its file.
QImage PictureOf(const QVariant& resource) {
    // The stored type decides the route. Anything that is neither pixmap nor image is tried as
    // encoded bytes, so an empty variant gives no bytes and ends as a null image, which callers
    // can test with isNull.
    if (resource.userType() == QMetaType::QPixmap) {
        return resource.value<QPixmap>().toImage();
    }
    if (resource.userType() == QMetaType::QImage) {
        return resource.value<QImage>();
    }
    QImage image;
    image.loadFromData(resource.toByteArray());
    return image;
}

// Taking QSizeF lets whole pixel sizes and device-independent sizes go through the same text, so
// 120 by 80 reads "120 x 80" either way and a failed comparison prints both sizes legibly.
std::string SizeText(QSizeF size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
}

QStringList PicturesOf(const QString& html) {
    return ReferencesOf(html).filter(QRegularExpression("\\.png$"));
}

QStringList AnchorsOf(const QString& html) {
    QStringList anchors;
    // Matches only where name is the first attribute of the a tag, so a target marked by an id, or
    // with another attribute in front, is not found.
    static const QRegularExpression name(R"re(<a\s+name\s*=\s*"([^"]*)")re");
    for (auto match = name.globalMatch(html); match.hasNext();) {
        anchors << match.next().captured(1);
    }
    return anchors;
}

class HelpWindowTest : public ::testing::Test {
  protected:
    // The application name is shared by the whole process, so it is set before each test; the
    // window and message titles expected below begin with it.
    HelpWindowTest() { QCoreApplication::setApplicationName("Zandrel"); }

    // Looks only at direct children, so the help must be parented to the owner itself. Gives
    // nullptr when no help has opened, which the missing-folder test relies on.
    HelpWindow* OwnedHelp(QWidget& owner) {
        return owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Drops the folder and any fragment, so a window at hands.html#flush reports hands.html.
    QString PageShown(HelpWindow& window) { return window.browser().source().fileName(); }

    // The order of these members matters: effects must exist before help, which is built with it.
    // Destruction runs the other way, so a help window still owned by owner outlives the
    // HelpSystem that opened it.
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
    // No effect may be recorded on success; a message raised beside a correctly opened page would
    // fail here.
    EXPECT_TRUE(effects.calls().empty());
}

INSTANTIATE_TEST_SUITE_P(Topics, HelpTopicTest,
                         ::testing::Values(TopicCase{kHelpContentsTopic, "index.html", "Contents"},
                                           TopicCase{kHelpTipsTopic, "tips.html", "Playing tips"}));

TEST_F(HelpWindowTest, AnOwnerKeepsOneHelpWindowThatMovesToTheNewTopic) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    help.ShowHelpTopic(owner, kHelpTipsTopic);
    // This search goes through all descendants, unlike OwnedHelp, so a second window nested deeper
    // would be counted too.
    EXPECT_EQ(owner.findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(PageShown(*OwnedHelp(owner)), "tips.html");

    QWidget other;
    help.ShowHelpTopic(other, kHelpContentsTopic);
    ASSERT_NE(OwnedHelp(other), nullptr);
    EXPECT_NE(OwnedHelp(other), OwnedHelp(owner)) << "each window owns its own help";
}

TEST_F(HelpWindowTest, TheHelpClosesWithItsOwner) {
    // Created on the heap so it can be destroyed in the middle of the test. The QPointer clears
    // itself when the window dies, which makes it possible to ask about the window afterwards
    // without touching freed memory.
    auto* owned = new QWidget;
    help.ShowHelpTopic(*owned, kHelpTipsTopic);
    QPointer<HelpWindow> window = OwnedHelp(*owned);
    ASSERT_FALSE(window.isNull());
    delete owned;
    EXPECT_TRUE(window.isNull());
}

TEST_F(HelpWindowTest, AMissingHelpFolderIsExplainedAndNothingOpens) {
    QTemporaryDir empty;
    // The temporary path has no trailing slash, and HelpSystem is given its folder with one, as
    // ProgramFolder does.
    HelpSystem missing(empty.path() + "/", effects);
    missing.ShowHelpTopic(owner, kHelpContentsTopic);
    EXPECT_EQ(OwnedHelp(owner), nullptr);
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.title, "Zandrel Help");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_NE(message.text.find("could not be found"), std::string::npos);
    // The message must name the folder searched, written with the separators of the platform, so
    // the expected path is converted the same way before the search.
    EXPECT_NE(message.text.find(QDir::toNativeSeparators(empty.path()).toStdString()),
              std::string::npos)
        << message.text;
}

struct LanguageFolderCase {
    const char* language;
    const char* titleShown;
};

class HelpLanguageTest : public HelpWindowTest,
                         public ::testing::WithParamInterface<LanguageFolderCase> {};

TEST_P(HelpLanguageTest, OpensThePagesOfThePlayersLanguageWhereTheyAreElseTheEnglish) {
    QTemporaryDir program;
    const auto write = [&](const QString& page, const char* title) {
        // Opening a file for writing does not create its folders, so help and help/de are made
        // first. The ASSERT below leaves only this lambda, not the test.
        QDir().mkpath(QFileInfo(program.path() + "/help/" + page).path());
        QFile file(program.path() + "/help/" + page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("<html><head><title>%1</title></head><body></body></html>")
                       .arg(title)
                       .toUtf8());
    };
    write("index.html", "Contents");
    write("de/index.html", "Inhalt");
    write("fr/tips.html", "Conseils");  // no contents: not a whole translation
    HelpSystem localHelp(program.path() + "/", effects, GetParam().language);
    localHelp.ShowHelpTopic(owner, kHelpContentsTopic);
    ASSERT_NE(OwnedHelp(owner), nullptr);
    EXPECT_EQ(OwnedHelp(owner)->browser().documentTitle(), GetParam().titleShown);
}

// Only de has a folder with a contents page, so only it shows Inhalt. The fr folder lacks
// index.html and en_XA has no folder, so both fall back to the English Contents, as does the empty
// language.
INSTANTIATE_TEST_SUITE_P(Languages, HelpLanguageTest,
                         ::testing::Values(LanguageFolderCase{"", "Contents"},
                                           LanguageFolderCase{"de", "Inhalt"},
                                           LanguageFolderCase{"fr", "Contents"},
                                           LanguageFolderCase{"en_XA", "Contents"}),
                         [](const auto& info) {
                             // A parameterised test needs a non-empty name, so the empty language
                             // is given one.
                             return std::string(*info.param.language ? info.param.language
                                                                     : "English");
                         });

TEST_F(HelpWindowTest, AMissingPageShowsANoteInsteadOfNothing) {
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    window.ShowPage("no-such-page.html");
    EXPECT_THAT(window.browser().toPlainText().toStdString(),
                ::testing::HasSubstr("This help page is missing"));
    // The missing page takes its own place in the history, so a single step back returns to the
    // contents.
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

    // The history is now index, rules, hands. Two steps back reach index, where back switches off
    // and forward on; one step forward gives rules again, and the contents button then goes to
    // index from there.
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
    // The contents page heads the list whether or not it links to itself. Each further page is
    // added at its first link only, so two links to different anchors of one page make one row,
    // and picture references are left out by their extension.
    QStringList linked{"index.html"};
    for (const QString& reference : ReferencesOf(ReadPage(folder + "index.html"))) {
        const QString page = QUrl(reference).adjusted(QUrl::RemoveFragment).fileName();
        if ((page.endsWith(".html") || page.endsWith(".htm")) && !linked.contains(page)) {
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
    // indexOf gives -1 for a page that is not linked, and the test must stop before asking the
    // list for such a row.
    ASSERT_GE(tipsRow, 0);
    // Raises the signal directly, so the test needs no mouse position or visible row.
    emit contents->itemClicked(contents->item(tipsRow));
    EXPECT_EQ(PageShown(window), "tips.html");
    // The row stores a bare page name, so the fragment must not keep the matching row from being
    // selected.
    window.ShowPage("hands.html#flush");
    EXPECT_EQ(contents->currentItem()->data(Qt::UserRole).toString().toStdString(), "hands.html");
}

// The English pages and each language's, each as the help of a game in that language.
class HelpPagesTest : public HelpWindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        // If a language fell back to English, its folder would end in help/ rather than, say, de/.
        // A fatal failure in SetUp skips the test body, so the English pages are never checked
        // under another language's name.
        ASSERT_TRUE(
            localized.helpFolder().endsWith(*GetParam() ? QString(GetParam()) + "/" : "help/"))
            << "no pages in " << GetParam();
    }

    HelpSystem localized{ProgramFolder(), effects, GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Languages, HelpPagesTest, ::testing::Values("", "de", "es", "fr", "it"),
                         [](const auto& info) {
                             return std::string(*info.param ? info.param : "English");
                         });

// Every page is reachable from the contents, every link and picture of every page
// names a file of the help folder, and every #name a link points at exists.
TEST_P(HelpPagesTest, EveryLinkBetweenThePagesResolves) {
    const QDir folder(localized.helpFolder());
    const QStringList pages = folder.entryList({"*.html"}, QDir::Files);
    // Guards against an empty or wrong folder, where the loops below would find nothing to
    // complain about. The listing does not descend, so the language folders inside the English one
    // are not counted.
    ASSERT_GE(pages.size(), 10);

    // A page is marked as reached when it is queued, not when it is read, so pages that link to
    // each other are visited once and the walk ends.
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
            // A link such as #flush has an empty path and points into the page that holds it, so
            // the anchor is looked up in that same page.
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
    // The opposite direction of the walk: files that exist in the folder but that no chain of
    // links from the contents leads to.
    for (const QString& page : pages) {
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " cannot be reached";
    }
}

// The same walk through the help window itself: every link followed in the
// browser shows a real page with a title, and every picture loads.
TEST_P(HelpPagesTest, TheBrowserFollowsEveryLinkToATitledPage) {
    localized.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    QTextBrowser& browser = window.browser();
    const QDir folder(localized.helpFolder());
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files)) {
        window.ShowPage(page);
        EXPECT_FALSE(browser.documentTitle().isEmpty()) << page.toStdString();
        EXPECT_THAT(browser.toPlainText().toStdString(),
                    ::testing::Not(::testing::HasSubstr("This help page is missing")));
        // Taken once, before any link is followed, so every reference resolves against the page
        // that holds it, whatever the browser shows by then.
        const QUrl base = browser.source();
        for (const QString& reference : ReferencesOf(ReadPage(folder.filePath(page)))) {
            const QUrl target = base.resolved(QUrl(reference));
            if (reference.endsWith(".png")) {
                const QVariant picture = browser.loadResource(QTextDocument::ImageResource, target);
                EXPECT_FALSE(PictureOf(picture).isNull())
                    << page.toStdString() << ": " << reference.toStdString();
            } else if (reference.contains(".html")) {
                browser.setSource(target);
                // Fragments are removed from both sides so that only the page is compared; the
                // anchors themselves are checked in the walk over the files.
                EXPECT_EQ(browser.source().adjusted(QUrl::RemoveFragment),
                          target.adjusted(QUrl::RemoveFragment));
                EXPECT_FALSE(browser.documentTitle().isEmpty()) << reference.toStdString();
                browser.backward();
            }
        }
    }
}

TEST_P(HelpPagesTest, EveryPageLeadsBackToTheContents) {
    const QDir folder(localized.helpFolder());
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files)) {
        if (page != "index.html") {
            // The whole reference must equal index.html; a link to an anchor within the contents
            // would not satisfy this.
            EXPECT_TRUE(ReferencesOf(ReadPage(folder.filePath(page))).contains("index.html"))
                << page.toStdString();
        }
    }
}

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2): every picture
// of every page comes to the page with twice as many pixels each way as it takes
// there, as the text beside it has.
TEST_F(HelpWindowTest, EveryPictureComesAtTheScreensDensityAtPixelRatioTwo) {
    if (!testing::OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    const QDir folder(help.helpFolder());
    int pictures = 0;
    for (const QString& page : folder.entryList({"*.html"}, QDir::Files)) {
        window.ShowPage(page);
        for (const QString& reference : PicturesOf(ReadPage(folder.filePath(page)))) {
            // The ordinary picture's size is the size the page gives it.
            const QSize onThePage = QImage(folder.filePath(reference)).size();
            const QImage shown = PictureOf(window.browser().document()->resource(
                QTextDocument::ImageResource, QUrl(reference)));
            // A 200 by 100 picture must arrive as 400 by 200 pixels, while the next check wants it
            // still to occupy 200 by 100 on the page. Together they fix the image's own pixel
            // ratio at two. A stretched copy would pass both, which is why sharpness is measured
            // separately.
            EXPECT_EQ(SizeText(shown.size()), SizeText(onThePage * 2))
                << page.toStdString() << ": " << reference.toStdString();
            EXPECT_EQ(SizeText(shown.deviceIndependentSize()), SizeText(onThePage))
                << page.toStdString() << ": " << reference.toStdString();
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 20);
}

// Where a picture of the page shown lies in the browser's viewport, scrolled into view.
QRect PictureOnScreen(QTextBrowser& browser, const QString& reference, QSize size) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat() &&
                fragment.charFormat().toImageFormat().name() == reference) {
                QTextCursor cursor(browser.document());
                cursor.setPosition(fragment.position());
                browser.setTextCursor(cursor);
                // Scrolling comes before cursorRect is read, because viewport coordinates change
                // with the scroll position. The cursor stands just before the picture, so its top
                // left corner serves as the picture's.
                browser.ensureCursorVisible();
                return QRect(browser.cursorRect(cursor).topLeft(), size);
            }
        }
    }
    ADD_FAILURE() << "no picture " << reference.toStdString();
    // The null rectangle is contained in no other, so the caller's check on the viewport stops the
    // test as well.
    return {};
}

// What the player sees: the cards of a picture drawn with the fine detail of the
// screen, not each pixel of an ordinary picture blown up into four.
TEST_F(HelpWindowTest, PicturesAreAsSharpAsTheTextAtPixelRatioTwo) {
    if (!testing::OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    help.ShowHelpTopic(owner, kHelpContentsTopic);
    HelpWindow& window = *OwnedHelp(owner);
    // The help opens no larger than the test's small screen; made as large as a
    // player would make it to see the picture whole.
    window.resize(860, 640);
    window.ShowPage("hands.html");
    const QString reference = "pictures/hand_four.png";
    const QSize size = QImage(QDir(help.helpFolder()).filePath(reference)).size();
    QTextBrowser& browser = window.browser();
    const QRect picture = PictureOnScreen(browser, reference, size);
    // The picture must lie wholly inside the viewport, or the part cut off could not add to the
    // detail counted below.
    ASSERT_TRUE(browser.viewport()->rect().contains(picture));
    EXPECT_GT(testing::FineDetailBlocksIn(*browser.viewport(), picture), 200);
}

}  // namespace
}  // namespace zandrel
