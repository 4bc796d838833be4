/*
 * Checks the texts and layout of live Qt windows against a translation catalog and gathers the
 * faults as lines of text. ReadCatalog turns an XML catalog into a multimap, which a
 * WindowInspector holds along with its pseudo-language flag. Inspect checks access keys first,
 * then sends the strings of the visible controls through CheckText and the controls themselves
 * through CheckRoom. Both end in Fault, which adds to one set that grows over successive calls.
 * Room is judged from current widget sizes, so a window must be laid out before it is inspected.
 */
#include "languages/window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QXmlStreamReader>

#include "ui/button_3d.h"
#include "ui/panel_3d.h"
#include "ui/text_fit.h"

namespace zandrel::testing {
namespace {

// Names a player or the game gives, which no language translates.
const QStringList kNames = {"Zandrel", "Tester", "Ana", "Bob", "Cleo", "Qt"};

// Matches an ampersand only when a character other than a space or another ampersand follows, so
// the one in "Q & A" is left alone.
const QRegularExpression kAccessKey("&(?=[^&\\s])");
// Allows no bracket inside the pair, so only the innermost pairs match in one pass.
const QRegularExpression kBracketed("\\[[^\\[\\]]*\\]");
// Two letters in a row are the least that counts as a word; "x 12" or a lone unit letter passes as
// wordless.
const QRegularExpression kWord("\\p{L}{2,}");

// Markup goes first, so that entities such as "&amp;amp;" are already decoded when access-key
// marks are removed. "&Open" becomes "Open", and "A&&B" becomes "A&B" because only the second
// ampersand precedes a letter.
QString Plain(QString text) {
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    text.remove(kAccessKey);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// What is left of a text once names, figures and the pseudo-language's bracketed
// translations are taken out: nothing with two letters in a row, for a translated text.
QString Untranslated(QString text, bool pseudo) {
    // Innermost first: a translated text may hold another.
    for (qsizetype length = -1; pseudo && length != text.size();) {
        // Repeats until a pass removes nothing. "[a [b] c]" loses "[b]" first, then the whole
        // outer pair, and the third pass sees the length unchanged and ends.
        length = text.size();
        text.remove(kBracketed);
    }
    // Names are cut out as case-sensitive substrings, wherever they stand in the text.
    for (const QString& name : kNames) {
        text.remove(name);
    }
    return text;
}

bool HasWords(const QString& text) {
    return text.contains(kWord);
}

// The share of its designed size at which a text is drawn.
double ShareOfDesigned(const QFont& drawn, const QFont& designed) {
    // A font set in pixels reports a point size of -1, which selects the pixel branch. Both fonts
    // must be sized in the same unit for the ratio to mean anything.
    return designed.pointSizeF() > 0 ? drawn.pointSizeF() / designed.pointSizeF()
                                     : double(drawn.pixelSize()) / designed.pixelSize();
}

QString Where(QWidget& window, QWidget& control) {
    return window.objectName() + "/" + control.objectName() + " (" +
           control.metaObject()->className() + ")";
}

// An element's text, the carriage returns the catalogs write as <byte value="xd"/> included.
QString ElementText(QXmlStreamReader& xml) {
    QString text;
    // The reader already stands on the element's start tag, hence depth 1. A nested element raises
    // it to 2 and its end tag brings it back, so reading stops just past the matching end tag, or
    // early on malformed XML.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text();
                break;
            case QXmlStreamReader::StartElement:
                ++depth;
                if (xml.name() == QLatin1String("byte")) {
                    text += QChar(xml.attributes().value("value").toUShort(nullptr, 16));
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
        }
    }
    return text;
}

}  // namespace

Catalog ReadCatalog(const QString& file) {
    Catalog catalog;
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened gives an empty catalog, with which CheckText can find no
        // text still in English.
        return catalog;
    }
    QXmlStreamReader xml(&input);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("source")) {
            // Kept until the next source element, so a translation is filed under the source that
            // precedes it.
            source = ElementText(xml);
        } else if (xml.name() == QLatin1String("translation") ||
                   xml.name() == QLatin1String("numerusform")) {
            if (xml.attributes().value("type") == QLatin1String("unfinished")) {
                continue;
            }
            const QString text = ElementText(xml);
            if (!text.trimmed().isEmpty()) {
                // One source may have several translations, and the multimap keeps them all.
                catalog.emplace(source, text);
            }
        }
    }
    return catalog;
}

// Faults go into a set, so the same fault met twice counts once and the lines come out sorted.
void WindowInspector::Fault(const QString& where, const QString& what) {
    faults_.insert((where + ": " + what).toStdString());
}

// Under the pseudo-language, any word left outside brackets is a fault. Otherwise the text must
// equal a catalog source to be one, so a text unknown to the catalog passes. The lookup uses the
// raw text, since catalog keys still hold their ampersands and markup.
void WindowInspector::CheckText(const QString& where, const QString& shown) {
    const QString text = Plain(shown);
    const QString rest = Untranslated(text, pseudo_);
    if (!HasWords(rest)) {
        return;
    }
    if (pseudo_) {
        Fault(where, "escaped translation: \"" + text + "\"");
        return;
    }
    // Still the English of a catalog text that the language translates otherwise.
    for (auto [at, end] = catalog_.equal_range(shown); at != end; ++at) {
        // A translation identical to its source, such as "OK" for "OK", is no fault; one differing
        // translation among several is enough to make it one.
        if (at->second != shown) {
            Fault(where, "still English: \"" + text + "\"");
            return;
        }
    }
}

void WindowInspector::CheckSize(const QString& where, const QString& text, const QFont& drawn,
                                const QFont& designed) {
    const double share = ShareOfDesigned(drawn, designed);
    // The small tolerance keeps a font drawn at exactly the limit from failing through
    // floating-point rounding.
    if (share < kSmallestLegibleShare - 0.001) {
        Fault(
            where,
            QString("shrinks \"%1\" to %2% of its size").arg(Plain(text)).arg(qRound(share * 100)));
    }
}

// The first matching type decides how a control is measured, and other types are passed over.
// Where a font may be shrunk to fit, CheckSize runs beside the room test, so a text cannot pass
// merely by being made tiny.
void WindowInspector::CheckRoom(const QString& where, QWidget& control) {
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return;
        }
        CheckSize(where, label->text(), label->font(), DesignedFontOf(*label));
        const QSize room = label->size();
        // A wrapped label is measured by the height it needs at its present width, an unwrapped
        // one by both dimensions. One pixel of excess is allowed: in a height of 20, a need of 21
        // passes and 22 is a fault.
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(room.width()) <= room.height() + 1
                              : label->minimumSizeHint().width() <= room.width() + 1 &&
                                    label->minimumSizeHint().height() <= room.height() + 1;
        if (!fits) {
            Fault(where, "clips \"" + Plain(label->text()) + "\"");
        }
    } else if (auto* panel = qobject_cast<Panel3D*>(&control)) {
        if (panel->caption().trimmed().isEmpty()) {
            return;
        }
        CheckSize(where, panel->displayText(), panel->captionFont(), panel->font());
        const QRect room = panel->textRoom();
        const QRect needed = QFontMetrics(panel->captionFont())
                                 .boundingRect(room, panel->textFlags(), panel->displayText());
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1) {
            Fault(where, "clips \"" + panel->displayText() + "\"");
        }
    } else if (auto* button = qobject_cast<Button3D*>(&control)) {
        const QRect room = button->captionRoom();
        if (!button->text().isEmpty()) {
            CheckSize(where, button->text(), button->captionFont(), button->font());
        }
        // With the mnemonic flag the access-key ampersand is not measured as a character of its
        // own.
        const QSize needed =
            QFontMetrics(button->captionFont()).size(Qt::TextShowMnemonic, button->text());
        if (!button->text().isEmpty() &&
            (needed.width() > room.width() || needed.height() > room.height())) {
            Fault(where, "clips \"" + Plain(button->text()) + "\"");
        }
    } else if (auto* other = qobject_cast<QAbstractButton*>(&control)) {
        if (!other->text().isEmpty()) {
            CheckSize(where, other->text(), other->font(), DesignedFontOf(*other));
        }
        if (!other->text().isEmpty() && other->sizeHint().width() > other->width() + 1) {
            Fault(where, "clips \"" + Plain(other->text()) + "\"");
        }
    } else if (auto* list = qobject_cast<QListWidget*>(&control)) {
        // Each entry lies across the list's width, as high as its text wrapped there.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            const QRect place = list->visualItemRect(item);
            // The margin is taken from both sides: a 200-pixel entry with a margin of 3 leaves 194
            // for text. The height is left practically unbounded, so the result shows what the
            // wrapped text really needs.
            const QRect needed = list->fontMetrics().boundingRect(
                QRect(0, 0, place.width() - 2 * margin, QWIDGETSIZE_MAX),
                list->wordWrap() ? Qt::TextWordWrap : 0, item->text());
            // QRect::right() is the last pixel inside, so in a viewport 200 wide an entry ending
            // at 199 fits and one ending at 200 does not.
            if (needed.width() > place.width() - 2 * margin || needed.height() > place.height() ||
                place.right() >= list->viewport()->width()) {
                Fault(where, "elides \"" + item->text() + "\"");
            }
        }
    } else if (auto* bar = qobject_cast<QMenuBar*>(&control)) {
        const QList<QAction*> menus = bar->actions();
        for (QAction* menu : menus) {
            const QRect place = bar->actionGeometry(menu);
            // A menu wrapped onto a second row may still lie inside the bar, so its top is also
            // compared with the first menu's.
            if (!bar->rect().contains(place) ||
                place.top() != bar->actionGeometry(menus.front()).top()) {
                Fault(where, "has no room in one row for \"" + Plain(menu->text()) + "\"");
            }
        }
    }
}

// Every button with a caption has an access key, and no two buttons of a window the same one.
void WindowInspector::CheckAccessKeys(QWidget& window, const QList<QWidget*>& controls) {
    // Lower-case access key to the object name of the button that last claimed it; with three
    // buttons on one key, the third is reported against the second.
    QMap<QChar, QString> taken;
    for (QWidget* control : controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        // findChildren also returns the contents of child dialogs, which are windows with access
        // keys of their own.
        if (button == nullptr || button->text().isEmpty() || button->window() != &window ||
            !button->isVisibleTo(&window)) {
            continue;
        }
        const QString where = Where(window, *button);
        // A doubled ampersand is a literal one, so it is dropped before looking for a key: "Save
        // && Exit" has none.
        const QRegularExpressionMatch key = kAccessKey.match(QString(button->text()).remove("&&"));
        if (!key.hasMatch()) {
            Fault(where, "has no access key: \"" + button->text() + "\"");
            continue;
        }
        const QChar letter = button->text().at(key.capturedStart() + 1).toLower();
        if (taken.contains(letter)) {
            Fault(where, "has the access key of " + taken[letter] + ": \"" + button->text() + "\"");
        }
        taken[letter] = button->objectName();
    }
}

void WindowInspector::Inspect(QWidget& window) {
    CheckText(window.objectName() + " title", window.windowTitle());
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // The window joins its own controls, so that its accessible name, description and tip are
    // checked too.
    controls.prepend(&window);
    CheckAccessKeys(window, controls);
    for (QWidget* control : controls) {
        // Visibility is asked relative to the window, so controls on a hidden page are left out.
        if (control->window() != &window || !control->isVisibleTo(&window)) {
            continue;
        }
        const QString where = Where(window, *control);
        CheckText(where + " name", control->accessibleName());
        CheckText(where + " description", control->accessibleDescription());
        CheckText(where + " tip", control->toolTip());
        if (auto* label = qobject_cast<QLabel*>(control)) {
            CheckText(where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            CheckText(where, button->text());
        } else if (auto* panel = qobject_cast<Panel3D*>(control)) {
            CheckText(where, panel->caption());
        } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            for (QAction* menu : bar->actions()) {
                CheckText(where, menu->text());
                // A menu bar action may have no menu attached. Separators inside a menu have empty
                // text, which CheckText lets pass.
                if (menu->menu() != nullptr) {
                    for (QAction* item : menu->menu()->actions()) {
                        CheckText(where + " " + Plain(menu->text()), item->text());
                    }
                }
            }
        }
        CheckRoom(where, *control);
    }
}

}  // namespace zandrel::testing
