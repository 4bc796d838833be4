#include "shell/qt/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/effects.h"
#include "shell/help_topics.h"
#include "shell/qt/help_picture_files.h"
#include "ui/window_motion.h"

namespace zandrel {

namespace {

constexpr int kPageRole = Qt::UserRole;

// Pages are read from the help folder only; a page that has gone missing shows a
// note in its place instead of an empty window. Pictures come drawn for the
// density of the screen the window is on, as sharp as the text beside them.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.isLocalFile() &&
            !QFileInfo::exists(name.toLocalFile())) {
            //: Shown in place of a help page that is missing: %1 is the page's file name, "Back"
            //: names the Help window's button.
            return QCoreApplication::translate(
                       "zandrel::HelpWindow",
                       "<html><body><h2>This help page is missing</h2><p>The page <b>%1</b> "
                       "could not be found in the help folder. Use <b>Back</b> or the "
                       "contents to go on reading.</p></body></html>")
                .arg(name.fileName().toHtmlEscaped());
        }
        if (type == QTextDocument::ImageResource && name.isLocalFile()) {
            const QPixmap picture = LoadHelpPicture(name.toLocalFile(), devicePixelRatioF());
            if (!picture.isNull()) {
                picturesRatio_ = devicePixelRatioF();
                return picture;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }

  protected:
    // The page keeps the pictures it read for the screen it was on; moved to a
    // screen of another density, it reads the page again, pictures and all.
    void paintEvent(QPaintEvent* event) override {
        QTextBrowser::paintEvent(event);
        const qreal ratio = devicePixelRatioF();
        if (picturesRatio_ > 0 && !qFuzzyCompare(picturesRatio_, ratio)) {
            picturesRatio_ = ratio;
            QTimer::singleShot(0, this, [this] {
                const int place = verticalScrollBar()->value();
                reload();
                verticalScrollBar()->setValue(place);
            });
        }
    }

  private:
    qreal picturesRatio_ = 0;
};

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Centred over the window that asked, but never off the screen: the help is larger
// than the quick start that may ask for it.
void PlaceOverOwner(QWidget& window, const QWidget& owner) {
    WindowMotion::CenterOverMain(window, owner);
    WindowMotion::KeepOnScreen(window, owner);
}

QString PageOf(const QUrl& url) {
    return url.adjusted(QUrl::RemoveFragment).fileName();
}

QString HelpTitle() {
    //: The Help window's title; %1 is the program's name.
    return QCoreApplication::translate("zandrel::HelpWindow", "%1 Help")
        .arg(QCoreApplication::applicationName());
}

}  // namespace

HelpWindow::HelpWindow(QWidget& owner, const QString& helpFolder)
    : QWidget(&owner, Qt::Window), helpFolder_(helpFolder) {
    setObjectName("frmHelp");
    setWindowTitle(HelpTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 640);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    BuildControls();
    FillContents();
}

void HelpWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& text,
                                  QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        buttons->addWidget(b);
        return b;
    };
    //: A button of the Help window, whose three buttons' access keys differ from each other.
    QToolButton* btnContents = button("btnContents", tr("&Contents"), QStyle::SP_DirHomeIcon);
    btnBack_ = button("btnBack", tr("&Back"), QStyle::SP_ArrowBack);
    btnForward_ = button("btnForward", tr("&Forward"), QStyle::SP_ArrowForward);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(this);
    lstContents_ = new QListWidget(splitter);
    lstContents_->setObjectName("lstContents");
    lstContents_->setWordWrap(true);
    // No spacing: the list wraps its titles at its whole width but lays them out inside the
    // spacing, so a title that just fits the one runs past the other and is cut short.
    lstContents_->setSpacing(0);
    lstContents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtPage_ = new HelpBrowser(splitter);
    txtPage_->setObjectName("txtPage");
    txtPage_->setOpenExternalLinks(false);
    txtPage_->setSearchPaths({helpFolder_});
    splitter->addWidget(lstContents_);
    splitter->addWidget(txtPage_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 620});
    layout->addWidget(splitter, 1);

    btnBack_->setEnabled(false);
    btnForward_->setEnabled(false);
    connect(btnContents, &QToolButton::clicked, this,
            [this] { ShowPage(QString::fromStdString(HelpTopicPage(kHelpContentsTopic))); });
    connect(btnBack_, &QToolButton::clicked, txtPage_, &QTextBrowser::backward);
    connect(btnForward_, &QToolButton::clicked, txtPage_, &QTextBrowser::forward);
    connect(txtPage_, &QTextBrowser::backwardAvailable, btnBack_, &QToolButton::setEnabled);
    connect(txtPage_, &QTextBrowser::forwardAvailable, btnForward_, &QToolButton::setEnabled);
    connect(txtPage_, &QTextBrowser::sourceChanged, this, &HelpWindow::FollowSource);
    connect(lstContents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(kPageRole).toString()); });
    connect(lstContents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(kPageRole).toString()); });
}

// The list beside the page follows the contents page: its links to other pages, in
// the order it gives them, so the two never disagree.
void HelpWindow::FillContents() {
    const QString contentsPage = QString::fromStdString(HelpTopicPage(kHelpContentsTopic));
    QTextDocument contents;
    contents.setHtml(ReadText(helpFolder_ + contentsPage));
    auto add = [this](const QString& title, const QString& page) {
        auto* item = new QListWidgetItem(title, lstContents_);
        item->setData(kPageRole, page);
    };
    //: The first entry of the Help window's list of pages: the page that lists them all.
    add(tr("Contents"), contentsPage);
    QStringList listed{contentsPage};
    for (QTextBlock block = contents.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            const QString page = PageOf(QUrl(href));
            if (!fragment.charFormat().isAnchor() || page.isEmpty() || listed.contains(page)) {
                continue;
            }
            listed << page;
            add(fragment.text().trimmed(), page);
        }
    }
}

void HelpWindow::ShowPage(const QString& page) {
    // Read as a link, so that "hands.html#flush" opens the page at that place.
    txtPage_->setSource(QUrl::fromLocalFile(helpFolder_).resolved(QUrl(page)));
}

void HelpWindow::FollowSource(const QUrl& source) {
    const QString page = PageOf(source);
    const QString title = txtPage_->documentTitle();
    //: The Help window's title while it shows a page: %1 is the window's own title ("Zandrel
    //: Help"), %2 the page's title.
    setWindowTitle(title.isEmpty() ? HelpTitle() : tr("%1 - %2").arg(HelpTitle(), title));
    for (int row = 0; row < lstContents_->count(); ++row) {
        QListWidgetItem* item = lstContents_->item(row);
        if (item->data(kPageRole).toString() == page) {
            const QSignalBlocker quiet(lstContents_);
            lstContents_->setCurrentItem(item);
            return;
        }
    }
    lstContents_->clearSelection();
}

namespace {

QString HelpFolderIn(const QString& language, const QString& programFolder) {
    const QString english = programFolder + kHelpFolderName + "/";
    const QString translated = english + language + "/";
    const bool hasContents =
        !language.isEmpty() &&
        QFileInfo::exists(translated + QString::fromStdString(HelpTopicPage(kHelpContentsTopic)));
    return hasContents ? translated : english;
}

}  // namespace

HelpSystem::HelpSystem(const QString& programFolder, Effects& effects, const QString& language)
    : helpFolder_(HelpFolderIn(language, programFolder)), effects_(effects) {}

void HelpSystem::ShowHelpTopic(QWidget& owner, int topic) {
    const QString page = QString::fromStdString(HelpTopicPage(topic));
    if (!QFileInfo::exists(helpFolder_ + page)) {
        //: %1 is the program's name, %2 the help folder's path. Carriage returns break the lines.
        const MessageRequest missing = Notice(
            QCoreApplication::translate(
                "zandrel::HelpWindow",
                "The help pages of %1 could not be found.\r\rThey belong in the folder "
                "%2\r\rInstalling the game again puts them back.")
                .arg(QCoreApplication::applicationName(), QDir::toNativeSeparators(helpFolder_))
                .toStdString(),
            HelpTitle().toStdString(), MessageIcon::Exclamation);
        effects_.ShowMessage(missing);
        return;
    }
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new HelpWindow(owner, helpFolder_);
        PlaceOverOwner(*window, owner);
    }
    window->ShowPage(page);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace zandrel
